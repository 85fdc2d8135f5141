// ShownText.cpp -- escaping control bytes for one-line messages.
#include "app/ShownText.h"

#include <cstdio>

// Builds the escaped copy byte by byte, with hex for control bytes that have no short name here.
std::string ShownText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes are negative and would pass the test below 0x20.
        const auto b = static_cast<unsigned char>(c);
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (b < 0x20 || b == 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            out += hex;
        } else out += c;
    }
    return out;
}
