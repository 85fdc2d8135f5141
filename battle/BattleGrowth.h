// BattleGrowth.h -- per-point growth of HP, speed, damage and cooldowns.
#pragma once

// Stat points come from a text a player can edit: every loop that runs once per point is held
// to this many.
inline constexpr int kMaxStatPoints = 10000;

// Points as a loop may run them: 0 to kMaxStatPoints.
int CappedPoints(int points);

// v grows once per point: v = v + v × percent / 100, held at the largest finite float.
float GrowPerPoint(float v, float percent, int points);
// w shrinks once per point: w = w − w × percent / 100.
float ShrinkPerPoint(float w, float percent, int points);

// Damage of an attack with base `base` and growth q percent, scaled by the difficulty factor;
// held at the largest finite float.
float AttackDamage(float base, float q, int attack_points, float podkrutka);
