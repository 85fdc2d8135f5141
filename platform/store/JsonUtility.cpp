// JsonUtility.cpp -- the hardened parse and the compact dump.
#include "platform/store/JsonUtility.h"

#include <cstdio>
#include <string_view>

namespace {

// Scans the text once, outside strings, for the deepest nesting of '[' and '{', so that a hostile
// text never makes the parser build (or later free) a deep tree. Mismatched brackets are left to
// the parser. Answers an error message, empty when the depth is within `limit`.
std::string CheckDepth(std::string_view text, int limit) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return "nesting deeper than " + std::to_string(limit) + " levels at byte " + std::to_string(i + 1);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return {};
}

// The parser quotes the bytes it stopped at; bytes outside printable ASCII are shown as \xNN so
// that the message itself is printable and valid UTF-8.
std::string Printable(std::string_view message) {
    std::string out;
    for (unsigned char c : message) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// "[json.exception.parse_error.101] parse error at ..." -> "parse error at ...".
std::string_view WithoutExceptionTag(std::string_view what) {
    if (!what.empty() && what.front() == '[') {
        const std::size_t end = what.find("] ");
        if (end != std::string_view::npos) what.remove_prefix(end + 2);
    }
    return what;
}

}  // namespace

JsonReadResult JsonUtility::Parse(const std::string& text, JsonValue& tree) {
    if (text.empty()) return JsonReadResult::Failure("empty text");
    if (std::string depth_error = CheckDepth(text, kMaxDepth); !depth_error.empty())
        return JsonReadResult::Failure(depth_error);
    try {
        tree = JsonValue::parse(text);
    } catch (const JsonValue::out_of_range& e) {
        return JsonReadResult::Failure("not a finite single-precision number: " +
                                       Printable(WithoutExceptionTag(e.what())));
    } catch (const std::exception& e) {
        return JsonReadResult::Failure("invalid JSON: " + Printable(WithoutExceptionTag(e.what())));
    }
    return {};
}

std::string JsonUtility::Dump(const JsonValue& tree) {
    return tree.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}
