// The log: plain lines at three levels, written to standard error and remembered for the debug console.
#pragma once

#include "engine/Singleton.h"

#include <QObject>

#include <deque>
#include <exception>

class Log : public QObject, public Singleton<Log> {
    Q_OBJECT

public:
    enum class Level { Info, Warning, Error };

    struct Line {
        Level level;
        QString text;
    };

    explicit Log(bool echo);

    static void Info(const QString& text) { Write({Level::Info, text}); }
    static void Warning(const QString& text) { Write({Level::Warning, text}); }
    static void Error(const QString& text) { Write({Level::Error, text}); }

    const std::deque<Line>& RecentLines() const { return _recentLines; }

signals:
    void written(const Log::Line& line);
    // An error that escaped a handler or a task.
    void unhandled(const std::exception& error);

private:
    static void Write(const Line& line);

    bool _echo;
    std::deque<Line> _recentLines;
};

// The name of the error's most derived type, for log lines and reports.
QString TypeName(const std::type_info& type);

void LogUnhandled(const std::exception& error);

// Runs a handler. An error that escapes it is logged, and the game goes on.
template <class Handler>
void Guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        LogUnhandled(error);
    }
}
