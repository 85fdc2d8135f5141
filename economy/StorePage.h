// StorePage.h -- the address of the game's page in the app store, for the rating request.
#pragma once

#include <string>

namespace StorePage {

// The store host (our choice).
inline constexpr const char* kHost = "play.google.com";

// "https://<host>/store/apps/details?id=<bundle id>&hl=ru", the id percent-encoded so that no
// stored or configured text can add query parameters or leave the page.
std::string Url(const std::string& bundleId);
// Every byte outside A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex).
std::string PercentEncode(const std::string& text);
// Opens it through the link opener (never a shell); answers whether it was opened.
bool Open(const std::string& bundleId);

}  // namespace StorePage
