/*
 * Formats log lines and writes them to a single output, a sink or stderr, with one mutex held so
 * that concurrent lines do not mix.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace {
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool quietInfo = false;
}  // namespace

void Log::Info(const std::string& line) { Write(Level::Info, line); }
void Log::Warning(const std::string& line) { Write(Level::Warning, line); }
void Log::Error(const std::string& line) { Write(Level::Error, line); }

void Log::Write(Level level, const std::string& line) {
    std::lock_guard lock(LogMutex());
    if (auto& sink = CurrentSink()) {
        // Runs with the mutex held, so a sink must not log or call SetSink itself: std::mutex is
        // not recursive.
        sink(level, line);
        return;
    }
    if (level == Level::Info && quietInfo) return;
    // Indexed by Level, so the order must match the enum.
    static const char* names[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %s\n", names[static_cast<int>(level)], line.c_str());
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    CurrentSink() = std::move(sink);
}

void Log::SetQuiet(bool quiet) { quietInfo = quiet; }
