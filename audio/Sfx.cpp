// Sfx.cpp -- the names of the sounds.
#include "audio/Sfx.h"

#include <array>

namespace {

// Ties Sfx values, their text names and species numbers together by position alone. The table
// needs one name per enumerator in enum order: a surplus name fails to compile, but a missing one
// shifts those after it and leaves the last entry empty.
constexpr std::array<std::string_view, kSfxCount> kNames = {
    "step_grass", "step_stone", "step_sand", "step_water",
    "break_grass", "break_stone", "break_sand", "break_wood", "break_plant", "break_glass",
    "place_grass", "place_stone", "place_sand", "place_wood", "place_plant", "place_glass",
    "jump", "land", "splash",
    "ball_throw", "ball_hit", "catch_success", "catch_failure",
    "cry_Bat", "cry_Bee", "cry_Bulb", "cry_Charm", "cry_Eve", "cry_Gloomer", "cry_Whisp", "cry_Rat", "cry_Waterboy",
    "hit_melee", "hit_area", "hit_cone", "fireball_cast", "fireball_blast", "shield", "stun",
    "win", "lose", "coin", "award",
    "click", "panel_open", "panel_close", "loading_done",
    "music_world", "music_fight",
};

}  // namespace

std::string_view SfxName(Sfx s) {
    const auto i = static_cast<size_t>(s);
    // Sfx::Count, or a larger cast value, gets "unknown".
    return i < kNames.size() ? kNames[i] : std::string_view("unknown");
}

Sfx CryOf(int speciesIndex) {
    if (speciesIndex < 0 || speciesIndex >= kCrySpecies) speciesIndex = 0;
    // Index 3 gives CryBat + 3, which is CryCharm.
    return static_cast<Sfx>(static_cast<int>(Sfx::CryBat) + speciesIndex);
}
