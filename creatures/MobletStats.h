// MobletStats.h -- a species' stat points (attack, health, speed) and its evolved flag.
#pragma once

#include "platform/store/JsonRecord.h"

// Stored inside the "Json" record; the fields are written in this order.
class MobletStats {
public:
    bool is_Evolve = false;
    int attack = 0;
    int health = 0;
    int speed = 0;

    // Points the evolution step adds to each stat.
    static constexpr int kEvolveBonus = 3;

    MobletStats() = default;
    // Stores the points and the flag; an evolved creature gets kEvolveBonus on each point.
    MobletStats(int attack_points, int health_points, int speed_points, bool evolved);

    int GetAttack() const { return attack; }
    int GetHealth() const { return health; }
    int GetSpeed() const { return speed; }
    bool GetEvolveStatus() const { return is_Evolve; }
    // attack + speed + health, the strength measure of catching, awards and bot generation;
    // held at the int limits for stored values whose sum would leave them.
    int GetSummStats() const;

    // points + added, held at the int limits: stored points are read from a text a player can
    // edit, and growing one past the limit must not wrap it negative.
    static int AddPoints(int points, int added);
};
JSON_RECORD(MobletStats, is_Evolve, attack, health, speed)
