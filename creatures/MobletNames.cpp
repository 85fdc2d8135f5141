// MobletNames.cpp -- species names and their index table.
#include "creatures/MobletNames.h"

#include <unordered_map>

const std::array<std::string, MobletNames::kCount>& MobletNames::Names() {
    static const std::array<std::string, kCount> names = {"Bat", "Bee",   "Bulb", "Charm",   "Eve",
                                                          "Gloomer", "Whisp", "Rat", "Waterboy"};
    return names;
}

int MobletNames::IndexOf(const std::string& name) {
    // Built on first use, so no other static's start-up order matters.
    static const std::unordered_map<std::string, int> index = [] {
        std::unordered_map<std::string, int> table;
        for (int i = 0; i < kCount; ++i) table.emplace(Names()[i], i);
        return table;
    }();
    const auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

const std::string& MobletNames::NameAt(int index) {
    static const std::string none;
    return index >= 0 && index < kCount ? Names()[index] : none;
}
