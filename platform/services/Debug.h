// Debug.h -- the debug log: one line per event on stderr, or into a sink a test installs.
#pragma once

#include <functional>
#include <string_view>

enum class LogLevel { Log, Warning, Error };

class Debug {
public:
    using Sink = std::function<void(LogLevel level, std::string_view text)>;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // Replaces stderr as the log's destination; an empty sink restores stderr. Main thread only.
    static void SetSink(Sink sink);

private:
    static void Write(LogLevel level, std::string_view text);
};
