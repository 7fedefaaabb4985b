#pragma once
#include <functional>
#include <string>

// Debug log. Lines go to stderr unless a sink is set (tests read them from a sink).
class Log {
public:
    enum class Level { Info, Warning, Error };
    static void Info(const std::string& line);
    static void Warning(const std::string& line);
    static void Error(const std::string& line);
    static void Write(Level level, const std::string& line);
    using Sink = std::function<void(Level, const std::string&)>;
    // Replaces the output; an empty sink restores stderr.
    static void SetSink(Sink sink);
    // Silences Info lines on stderr (headless tools).
    static void SetQuiet(bool quiet);
};
