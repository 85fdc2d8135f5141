// SpawnSpot.h -- where spawners put a wild creature or a bot: a random land column near the player.
#pragma once

#include <functional>
#include <optional>

#include "platform/math/Vector3.h"

class Map;

// Shared by the wild spawner, the bot spawner and SpigSpawn. A draw is x = player x + [-60, 80],
// z = player z + [-80, 80] (the box leans toward +x on purpose); the column is the one of the
// truncated x and z, so a creature placed at a negative fraction may stand inside the next
// column's block until the collision push-out lifts it.
struct SpawnSpot {
    // Draws a column at most this often per object per frame: over open water or unbuilt land
    // no column is higher than the sea, and an unbounded search froze the game. A spawner that
    // gets no spot tries again on a later frame.
    static constexpr int kMaxDraws = 200;
    // Columns up to this height are sea (or nothing): not a spot.
    static constexpr int kSeaHeight = 50;

    // The first drawn column higher than the sea, as (x, top + lift, z), or none after kMaxDraws
    // draws. `beforeDraw`, when set, runs before each draw (the wild spawner redraws its evolve
    // roll with every failed spot), so below the bound the random draws are exactly those of
    // an unbounded search.
    static std::optional<Vector3> Find(const Map& map, Vector3 player, float lift,
                                       const std::function<void()>& beforeDraw = {});
};
