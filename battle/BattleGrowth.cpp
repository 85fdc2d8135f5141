// BattleGrowth.cpp -- per-point growth of HP, speed, damage and cooldowns.
#include "battle/BattleGrowth.h"

#include <algorithm>

int CappedPoints(int points) { return std::clamp(points, 0, kMaxStatPoints); }

float GrowPerPoint(float v, float percent, int points) {
    const int n = CappedPoints(points);
    for (int i = 0; i < n; ++i) v = v + v * percent / 100.0f;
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
    for (int i = 0; i < n; ++i) d = d + podkrutka * q * d / 100.0f;
    return d;
}
