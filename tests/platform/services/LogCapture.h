// LogCapture.h -- collects debug log lines for the length of a test.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services/Debug.h"

class LogCapture {
public:
    LogCapture() {
        Debug::SetSink([this](LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
    }
    ~LogCapture() { Debug::SetSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::pair<LogLevel, std::string>> lines;
};
