// SoundMaterial.cpp -- the block names of the catalogue by material.
#include "audio/SoundMaterial.h"

#include <array>
#include <utility>

namespace {

// Turns a block's name into a material, and the material into the sound for stepping on, breaking
// or placing the block. Callers go through MaterialOfBlock first and then one of the three
// switches, which share no state. "Planks", for example, becomes Wood, which gives StepStone,
// BreakWood and PlaceWood. The array size is written out, so a new row needs the 23 raised too.
constexpr std::array<std::pair<std::string_view, SoundMaterial>, 23> kBlocks = {{
    {"Grass", SoundMaterial::Grass},       {"Dirt", SoundMaterial::Grass},
    {"Snow", SoundMaterial::Sand},         {"Sand", SoundMaterial::Sand},
    {"Stone", SoundMaterial::Stone},       {"Cobblestone", SoundMaterial::Stone},
    {"Bricks", SoundMaterial::Stone},      {"Coal Ore", SoundMaterial::Stone},
    {"Gold Ore", SoundMaterial::Stone},    {"Lamp", SoundMaterial::Stone},
    {"Wood", SoundMaterial::Wood},         {"Planks", SoundMaterial::Wood},
    {"Birch Planks", SoundMaterial::Wood}, {"Lantern", SoundMaterial::Wood},
    {"Leaves", SoundMaterial::Plant},      {"Cactus", SoundMaterial::Plant},
    {"Rose", SoundMaterial::Plant},        {"Dandelion", SoundMaterial::Plant},
    {"Bluebell", SoundMaterial::Plant},    {"Tall Grass", SoundMaterial::Plant},
    {"Glass", SoundMaterial::Glass},       {"Ice", SoundMaterial::Glass},
    {"Water", SoundMaterial::Water},
}};

}  // namespace

SoundMaterial MaterialOfBlock(std::string_view blockName) {
    // A linear search for the exact, case-sensitive name: "Gold Ore" matches, "gold ore" falls
    // through to stone.
    for (const auto& [name, material] : kBlocks)
        if (name == blockName) return material;
    return SoundMaterial::Stone;
}

Sfx StepFor(SoundMaterial m) {
    // No default label, so a compiler with switch warnings on can point out a material added
    // without a case.
    switch (m) {
    case SoundMaterial::Grass:
    case SoundMaterial::Plant: return Sfx::StepGrass;
    case SoundMaterial::Sand: return Sfx::StepSand;
    case SoundMaterial::Water: return Sfx::StepWater;
    case SoundMaterial::Stone:
    case SoundMaterial::Wood:
    case SoundMaterial::Glass: return Sfx::StepStone;
    }
    // Reached only by a value outside the enum.
    return Sfx::StepStone;
}

Sfx BreakFor(SoundMaterial m) {
    switch (m) {
    case SoundMaterial::Grass: return Sfx::BreakGrass;
    case SoundMaterial::Sand: return Sfx::BreakSand;
    case SoundMaterial::Wood: return Sfx::BreakWood;
    case SoundMaterial::Plant: return Sfx::BreakPlant;
    case SoundMaterial::Glass: return Sfx::BreakGlass;
    // Water has no break clip; it shares the splash.
    case SoundMaterial::Water: return Sfx::Splash;
    case SoundMaterial::Stone: return Sfx::BreakStone;
    }
    return Sfx::BreakStone;
}

Sfx PlaceFor(SoundMaterial m) {
    switch (m) {
    case SoundMaterial::Grass: return Sfx::PlaceGrass;
    case SoundMaterial::Sand: return Sfx::PlaceSand;
    case SoundMaterial::Wood: return Sfx::PlaceWood;
    case SoundMaterial::Plant: return Sfx::PlacePlant;
    case SoundMaterial::Glass: return Sfx::PlaceGlass;
    // Placing water splashes as well, so both actions sound alike.
    case SoundMaterial::Water: return Sfx::Splash;
    case SoundMaterial::Stone: return Sfx::PlaceStone;
    }
    return Sfx::PlaceStone;
}
