// JsonReadResult.h -- success, or why a stored text could not be read.
#pragma once

#include <string>
#include <utility>

struct JsonReadResult {
    bool ok = true;
    std::string error;  // one line, printable ASCII; empty on success

    explicit operator bool() const { return ok; }
    static JsonReadResult Failure(std::string message) { return {false, std::move(message)}; }
};
