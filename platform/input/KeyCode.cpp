// KeyCode.cpp -- the key name table.
#include "platform/input/KeyCode.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace {

using K = KeyCode;
// Both lookups below search this table from the front, so it decides which codes count as keys:
// one without an entry has no name and is refused even as a decimal code. Names must not start
// with a digit, because KeyCodeFromName reads such text as a number.
constexpr std::pair<std::string_view, KeyCode> kNames[] = {
    {"None", K::None}, {"Backspace", K::Backspace}, {"Tab", K::Tab}, {"Return", K::Return},
    {"Escape", K::Escape}, {"Space", K::Space}, {"Quote", K::Quote}, {"Comma", K::Comma},
    {"Minus", K::Minus}, {"Period", K::Period}, {"Slash", K::Slash},
    {"Alpha0", K::Alpha0}, {"Alpha1", K::Alpha1}, {"Alpha2", K::Alpha2}, {"Alpha3", K::Alpha3},
    {"Alpha4", K::Alpha4}, {"Alpha5", K::Alpha5}, {"Alpha6", K::Alpha6}, {"Alpha7", K::Alpha7},
    {"Alpha8", K::Alpha8}, {"Alpha9", K::Alpha9}, {"Semicolon", K::Semicolon}, {"Equals", K::Equals},
    {"LeftBracket", K::LeftBracket}, {"Backslash", K::Backslash}, {"RightBracket", K::RightBracket},
    {"BackQuote", K::BackQuote},
    {"A", K::A}, {"B", K::B}, {"C", K::C}, {"D", K::D}, {"E", K::E}, {"F", K::F}, {"G", K::G},
    {"H", K::H}, {"I", K::I}, {"J", K::J}, {"K", K::K}, {"L", K::L}, {"M", K::M}, {"N", K::N},
    {"O", K::O}, {"P", K::P}, {"Q", K::Q}, {"R", K::R}, {"S", K::S}, {"T", K::T}, {"U", K::U},
    {"V", K::V}, {"W", K::W}, {"X", K::X}, {"Y", K::Y}, {"Z", K::Z},
    {"Delete", K::Delete}, {"UpArrow", K::UpArrow}, {"DownArrow", K::DownArrow},
    {"RightArrow", K::RightArrow}, {"LeftArrow", K::LeftArrow}, {"Insert", K::Insert},
    {"Home", K::Home}, {"End", K::End}, {"PageUp", K::PageUp}, {"PageDown", K::PageDown},
    {"F1", K::F1}, {"F2", K::F2}, {"F3", K::F3}, {"F4", K::F4}, {"F5", K::F5}, {"F6", K::F6},
    {"F7", K::F7}, {"F8", K::F8}, {"F9", K::F9}, {"F10", K::F10}, {"F11", K::F11}, {"F12", K::F12},
    {"RightShift", K::RightShift}, {"LeftShift", K::LeftShift}, {"RightControl", K::RightControl},
    {"LeftControl", K::LeftControl}, {"RightAlt", K::RightAlt}, {"LeftAlt", K::LeftAlt},
};

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The equal sizes checked above keep the index in range for both texts. The casts matter
    // because tolower is undefined for negative char values.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) {
        int code = 0;
        auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
        // The number must take up the whole text: "47x" stops at the x and is refused, and a value
        // too large for int fails through ec.
        if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
        if (KeyCodeName(static_cast<KeyCode>(code)).empty()) return std::nullopt;
        return static_cast<KeyCode>(code);
    }
    // "escape" and "ESCAPE" both match "Escape". "None" matches as well, so a result can hold
    // KeyCode::None.
    for (const auto& [n, k] : kNames)
        if (SameNoCase(n, name)) return k;
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    for (const auto& [n, k] : kNames)
        if (k == key) return n;
    // Empty means the code is not in the table, which KeyCodeFromName relies on. The names
    // returned above view string literals and stay valid for the whole run.
    return {};
}
