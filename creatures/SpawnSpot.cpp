// SpawnSpot.cpp -- the bounded column search.
#include "creatures/SpawnSpot.h"

#include "platform/services/Random.h"
#include "world/Map.h"

// Draws x and z at random, looks up the column height at their truncated values and returns the
// first column above kSeaHeight with the fractions kept, or nullopt once the draws run out.
std::optional<Vector3> SpawnSpot::Find(const Map& map, Vector3 player, float lift, const std::function<void()>& beforeDraw) {
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        if (beforeDraw) beforeDraw();
        const float x = player.x + Random::Range(-60.0f, 80.0f);
        const float z = player.z + Random::Range(-80.0f, 80.0f);
        const int h = map.GetMaxY(static_cast<int>(x), static_cast<int>(z));
        if (h > kSeaHeight) return Vector3(x, static_cast<float>(h) + lift, z);
    }
    return std::nullopt;
}
