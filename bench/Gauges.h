// What a process can read off itself.
#pragma once

#include <QFile>

#include <chrono>

// Milliseconds on a clock that all processes share.
inline double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// "VmRSS" is the memory in use now, "VmHWM" the most so far.
inline double MemoryMiB(const QByteArray& gauge)
{
    QFile status("/proc/self/status");
    const QByteArray text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    return std::atof(text.constData() + text.indexOf(gauge) + gauge.size() + 1) / 1024;
}
