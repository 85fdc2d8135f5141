// HarnessFight.h -- one fight of the arena harness, paused after its first physics step for a test to poke.
#pragma once

#include <string>

#include "battle/AIMedium.h"
#include "battle/AImilli.h"
#include "battle/AIRange.h"
#include "battle/BattleSphere.h"
#include "battle/Battled.h"
#include "battle/MobletEnemy.h"
#include "creatures/MobletNames.h"
#include "motion/CharacterMotor.h"
#include "platform/core/Core.h"
#include "scenes/ArenaHarness.h"

// Bee fights as a melee fighter, Bulb with the cone, Bat with fireballs (content/fighters.json).
inline int Species(const char* name) { return MobletNames::IndexOf(name); }

struct HarnessFight {
    HarnessFight(const char* player_species, const char* enemy_species, MobletStats player_stats = {},
                 MobletStats enemy_stats = {}, int roster_count = 2, uint64_t seed = 1)
        : h(ArenaGround::flat, 1) {
        h.referee().roster_count = roster_count;
        h.BeginFight({Species(player_species), false, player_stats}, {Species(enemy_species), false, enemy_stats}, seed);
        // Two frames: start-up, and the first physics step (every 0.02 s) with its trigger contacts.
        h.Step();
        h.Step();
        player = h.playerFighter()->GetComponent<Battled>();
        enemy = h.enemyFighter()->GetComponent<Battled>();
    }

    // The other side stands still and ignores hits (as once it has won), so that one fighter
    // can be watched alone.
    void Freeze(Battled* f) { f->stop_fight = true; }
    void StepSeconds(double s) {
        const int frames = static_cast<int>(s / ArenaHarness::kFrameSeconds + 0.5);
        for (int i = 0; i < frames; ++i) h.engine().Step(ArenaHarness::kFrameSeconds);
    }
    static CharacterMotor& Motor(Battled* f) { return *f->motor; }

    ArenaHarness h;
    Battled* player = nullptr;
    Battled* enemy = nullptr;
};
