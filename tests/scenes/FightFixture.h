// FightFixture.h -- the wild fixture with the fight wired: a bot-collider on the player, the fight
// HUD and panels, a summoned creature and a trainer bot put where the test wants them.
#pragma once

#include <string>

#include "battle/BattleHooks.h"
#include "battle/BattleSphere.h"
#include "battle/Battled.h"
#include "battle/MobletEnemy.h"
#include "creatures/BotMobletAI.h"
#include "creatures/BotsCharactersInWorld.h"
#include "creatures/MobletPlayer.h"
#include "scenes/CompanionTemplates.h"
#include "scenes/FightWiring.h"
#include "tests/scenes/WildFixture.h"

class FightFixture {
public:
    explicit FightFixture(uint64_t seed = 5) : w(seed) {
        Scene& scene = w.t.scene();
        scene.BeginBuild();
        GameObject* bc = scene.CreateObject("BotCollider", &w.player->transform());
        bc->tag = "BotCollider";
        auto* capsule = bc->AddComponent<CapsuleCollider>();
        capsule->isTrigger = true;
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        capsule->center = Vector3(0, 0.9f, 0);
        hud = scene.CreateObject("Hud");
        hud->AddComponent<Canvas>();
        FightWiring::Parts parts;
        parts.controller = w.controller;
        parts.bag = w.bag;
        parts.spawner = w.spawner;
        parts.body = w.player;
        parts.hudCanvas = hud;
        parts.map = w.map;
        wiring = FightWiring::Wire(scene, parts);
        scene.EndBuild();
        w.Step();
        Serial serial;
        serial.StartGame();
    }

    // Puts `species` in the roster (alive) when absent.
    void Own(const std::string& species) {
        Serial serial;
        if (!serial.Is_tikkit_exist(species, false)) serial.Increase_Count_Inv();
    }
    // Summons an owned species at `at` and waits until it is ready.
    MobletPlayer* Summon(const std::string& species, Vector3 at) {
        Own(species);
        GameObject* g = FightWiring::SummonAt(species, at, w.bag, w.player, w.map, wiring.hooks);
        if (!g) return nullptr;
        MobletPlayer* mp = g->GetComponent<MobletPlayer>();
        w.StepUntil([] { return MobletPlayer::moblet_Is_ready; }, 400);
        return mp;
    }
    // A trainer bot at `at` with its creature made at once.
    BotsCharactersInWorld* PutBot(Vector3 at) {
        static const PrefabRef bot = CompanionTemplates::Bot(CompanionTemplates::All(), nullptr);
        GameObject* g = Component::Instantiate(*bot, at, Quaternion::identity());
        auto* b = g->GetComponent<BotsCharactersInWorld>();
        b->hooks = wiring.hooks;
        b->sc = w.spawner;
        ++w.spawner->all_count_bots;
        w.Step();
        return b;
    }
    BotMobletAI* CreatureOf(BotsCharactersInWorld* b) { return b->moblet_of_this_bot.get(); }
    // The bot's creature stands still beside the bot, with these stats.
    void Prepare(BotsCharactersInWorld* b, const MobletStats& s) {
        BotMobletAI* c = CreatureOf(b);
        c->stats = s;
        b->stats_moblet_ThisBot = s;
    }
    // The fight's two participants once it runs (null before).
    MobletEnemy* PlayerSide() { return Side(WhosBot::players); }
    MobletEnemy* EnemySide() { return Side(WhosBot::enemys); }
    bool ControlsBack() const {
        return !PlayerAI::fightIsGoing && !w.controller->endMoveRunning() && w.controls->enabled() &&
               !w.controller->fight_canvas->enabled();
    }

    WildFixture w;
    GameObject* hud = nullptr;
    FightWiring wiring;

private:
    MobletEnemy* Side(WhosBot side) {
        for (MobletEnemy* pe : w.t.scene().FindObjectsOfType<MobletEnemy>(true))
            if (pe->fighter() && pe->fighter()->wh == side && !pe->gameObject().destroyPending()) return pe;
        return nullptr;
    }
};
