// MobletStats.cpp -- stat construction, sum and bounded growth.
#include "creatures/MobletStats.h"

#include <cstdint>
#include <limits>

namespace {
// Expects the total already in 64 bits, where two or three ints add up exactly: 2147483647 + 3
// arrives as 2147483650 and leaves as 2147483647.
int ClampToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
}  // namespace

MobletStats::MobletStats(int attack_points, int health_points, int speed_points, bool evolved)
    : is_Evolve(evolved), attack(attack_points), health(health_points), speed(speed_points) {
    // The bonus goes through AddPoints, so points 5, 7, 4 become 8, 10, 7, while a stat already at
    // the int limit stays there.
    if (evolved) {
        attack = AddPoints(attack, kEvolveBonus);
        health = AddPoints(health, kEvolveBonus);
        speed = AddPoints(speed, kEvolveBonus);
    }
}

int MobletStats::GetSummStats() const {
    return ClampToInt(std::int64_t{attack} + std::int64_t{speed} + std::int64_t{health});
}

int MobletStats::AddPoints(int points, int added) { return ClampToInt(std::int64_t{points} + std::int64_t{added}); }
