// CompanionTemplates.h -- templates of the summoned creature, the trainer bot and the bot's creature.
#pragma once

#include <memory>

#include "platform/core/Prefab.h"

class Mesh;
class SOAllMoblets;
struct BattleHooks;

// Species k (MobletNames) in its plain or evolved form. The summoned creature and the bot's
// creature walk on blocks like a wild creature (collider, motor, body, an animator with
// "Okolo"); the summoned one has a small trigger that receives recall balls and carries its
// battle form, its evolved form and the arena; the bot's creature carries its battle form with
// a battle catch rig at its camera point. The bot carries a meeting trigger, a body whose mesh
// the spawner chooses, and a floating panel (portrait, class icon, speed, attack, health).
struct CompanionTemplates {
    static constexpr float kBotMeetRadius = 7.0f;
    static constexpr float kRecallRadius = 0.8f;
    static constexpr float kSummonedSpeed = 4.5f;   // keeps up with a walking player

    static PrefabRef Summoned(int species, bool evolved);
    static PrefabRef BotCreature(int species, bool evolved);
    // The bot; its creatures come from `moblets`' two bot arrays, their fights call `hooks`.
    static PrefabRef Bot(std::shared_ptr<const SOAllMoblets> moblets, std::shared_ptr<const BattleHooks> hooks);
    // The nine summoned forms and nine evolved ones (players' arrays) and the bots' creatures
    // (bot arrays), in one catalogue.
    static std::shared_ptr<SOAllMoblets> All();
    // Bodies a bot may wear (the spawner picks one).
    static std::shared_ptr<Mesh> BotMesh(int k);
    // The free-thrown ball: tagged "TikkitBall" with a small trigger, so that it recalls the
    // summoned creature it hits.
    static PrefabRef RecallBall();
};
