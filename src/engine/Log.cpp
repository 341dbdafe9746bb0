/*
 * Static Write prints a line, remembers it and then signals it. LogUnhandled logs an escaped error
 * as text first and then hands the exception itself to listeners.
 */
#include "engine/Log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr size_t RememberedLines = 200;

const char* Prefix(Log::Level level)
{
    return level == Log::Level::Error ? "error: " : level == Log::Level::Warning ? "warning: " : "";
}

} // namespace

Log::Log(bool echo)
    : _echo(echo)
{
}

void Log::Write(const Line& line)
{
    Log* log = Instance();
    // Without a Log instance a line still reaches standard error, whatever echo would have said.
    if (!log || log->_echo)
        std::fprintf(stderr, "%s%s\n", Prefix(line.level), qUtf8Printable(line.text));
    if (!log)
        return;

    log->_recentLines.push_back(line);
    if (log->_recentLines.size() > RememberedLines)
        log->_recentLines.pop_front();
    emit log->written(line);
}

QString TypeName(const std::type_info& type)
{
    // __cxa_demangle allocates with malloc, hence free. It gives null when it fails, and then the
    // mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void LogUnhandled(const std::exception& error)
{
    Log::Error("Unhandled " + TypeName(typeid(error)) + ": " + error.what());
    if (Log* log = Log::Instance())
        emit log->unhandled(error);
}
