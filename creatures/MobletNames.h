// MobletNames.h -- the nine creature species in their fixed order, and the name-to-index lookup.
#pragma once

#include <array>
#include <string>

// A species' position in this order is its species index: entry k of the stats record and of
// every species-indexed array of templates and sprites belongs to species k.
class MobletNames {
public:
    static constexpr int kCount = 9;

    // "Bat", "Bee", "Bulb", "Charm", "Eve", "Gloomer", "Whisp", "Rat", "Waterboy".
    static const std::array<std::string, kCount>& Names();
    // Exact, case-sensitive match; -1 for any other name, the empty one included.
    static int IndexOf(const std::string& name);
    // The species' name; "" outside 0..kCount - 1.
    static const std::string& NameAt(int index);
};
