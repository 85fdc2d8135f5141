// LogCapture.h -- collects the debug log's lines while it lives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Debug.h"

// Takes over the Debug sink from construction to destruction, storing each line and counting
// warnings. The sink holds this object's address, so it can be neither copied nor moved.
class LogCapture {
public:
    LogCapture() {
        Debug::SetSink([this](LogLevel level, std::string_view text) {
            lines.emplace_back(text);
            if (level == LogLevel::Warning) ++warnings;
        });
    }
    ~LogCapture() { Debug::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
    int warnings = 0;
};
