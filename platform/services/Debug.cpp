// Debug.cpp -- the debug log.
#include "platform/services/Debug.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {
Debug::Sink g_sink;
}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::SetSink(Sink sink) { g_sink = std::move(sink); }

void Debug::Write(LogLevel level, std::string_view text) {
    if (g_sink) {
        g_sink(level, text);
        return;
    }
    // Plain lines stay exactly the game's text; warnings and errors say what they are.
    std::string line;
    if (level == LogLevel::Warning) line = "warning: ";
    if (level == LogLevel::Error) line = "error: ";
    line.append(text);
    line.push_back('\n');
    // One write per line, so that lines from several places never interleave mid-line.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}
