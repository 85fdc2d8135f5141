// ArenaSetup.h -- what --arena SETUP asks for: two fighters, the ground, the seed, the fight count.
#pragma once

#include <cstdint>
#include <string>

#include "scenes/ArenaHarness.h"

// SETUP is a comma-separated list of key=value, every key optional:
//   player=Bat enemy=Rat            species names (default Bee and Bulb)
//   player_form=plain|evolved       form of each side (default plain)
//   enemy_form=plain|evolved
//   player_points=A/H/S             attack/health/speed points, 0 to 10000 (default 0/0/0)
//   enemy_points=A/H/S
//   ground=flat|hilly               (default flat)
//   seed=N                          fight k is seeded with N + k (default 1)
//   fights=N                        1 to 100000 (default 1)
struct ArenaSetup {
    ArenaFighter player;
    ArenaFighter enemy;
    ArenaGround ground = ArenaGround::flat;
    uint64_t seed = 1;
    int fights = 1;
};

struct ArenaSetupResult {
    ArenaSetup setup;
    std::string error;   // empty when the text is good
};

ArenaSetupResult ParseArenaSetup(const std::string& text);
