// BattleGrowth.cpp -- per-point growth of HP, speed, damage and cooldowns.
#include "battle/BattleGrowth.h"

#include <algorithm>
#include <limits>

int CappedPoints(int points) { return std::clamp(points, 0, kMaxStatPoints); }

namespace {
// Thousands of points overflow a float: an infinite HP less an infinite hit would be NaN, a fight
// nobody can lose. Values stop at the largest finite float instead.
float Finite(float v) { return std::min(v, std::numeric_limits<float>::max()); }
}  // namespace

float GrowPerPoint(float v, float percent, int points) {
    const int n = CappedPoints(points);
    for (int i = 0; i < n; ++i) v = Finite(v + v * percent / 100.0f);
    return v;
}

float ShrinkPerPoint(float w, float percent, int points) {
    const int n = CappedPoints(points);
    for (int i = 0; i < n; ++i) w = w - w * percent / 100.0f;
    return w;
}

float AttackDamage(float base, float q, int attack_points, float podkrutka) {
    float d = base;
    const int n = CappedPoints(attack_points);
    for (int i = 0; i < n; ++i) d = Finite(d + podkrutka * q * d / 100.0f);
    return d;
}
