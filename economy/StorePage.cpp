// StorePage.cpp -- building and opening the store page address.
#include "economy/StorePage.h"

#include "platform/services/LinkOpener.h"

namespace StorePage {

// Works byte by byte, so a UTF-8 letter stored as C3 A9 becomes %C3%A9. The unsigned cast keeps
// such bytes positive; a negative value would index outside kHex.
std::string PercentEncode(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string Url(const std::string& bundleId) {
    // Encoding keeps the id a single parameter value: an "&" in it becomes %26.
    return std::string("https://") + kHost + "/store/apps/details?id=" + PercentEncode(bundleId) + "&hl=ru";
}

bool Open(const std::string& bundleId) { return LinkOpener::Open(Url(bundleId)); }

}  // namespace StorePage
