// Sfx.h -- every sound the game makes, by name: effects, creature cries and the music loops.
#pragma once

#include <cstdint>
#include <string_view>

enum class Sfx : uint8_t {
    StepGrass, StepStone, StepSand, StepWater,
    BreakGrass, BreakStone, BreakSand, BreakWood, BreakPlant, BreakGlass,
    PlaceGrass, PlaceStone, PlaceSand, PlaceWood, PlacePlant, PlaceGlass,
    Jump, Land, Splash,
    BallThrow, BallHit, CatchSuccess, CatchFailure,
    // One per species, in species order (index 0 to 8).
    CryBat, CryBee, CryBulb, CryCharm, CryEve, CryGloomer, CryWhisp, CryRat, CryWaterboy,
    HitMelee, HitArea, HitCone, FireballCast, FireballBlast, Shield, Stun,
    Win, Lose, Coin, Award,
    Click, PanelOpen, PanelClose, LoadingDone,
    MusicWorld, MusicFight,
    Count
};

inline constexpr int kSfxCount = static_cast<int>(Sfx::Count);
inline constexpr int kCrySpecies = 9;

// The clip's name in reports and in the audio record, e.g. "step_grass", "cry_Bat".
std::string_view SfxName(Sfx s);
// The cry of species index 0 to 8; out of range: the first species' cry.
Sfx CryOf(int speciesIndex);
