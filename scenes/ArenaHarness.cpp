// ArenaHarness.cpp -- the harness scene and the fight set-up.
#include "scenes/ArenaHarness.h"

#include <cmath>

#include "battle/AOEScript.h"
#include "battle/BattleHooks.h"
#include "battle/BattleSphere.h"
#include "battle/Battled.h"
#include "battle/DelayedBlast.h"
#include "battle/FireBall.h"
#include "battle/MobletEnemy.h"
#include "battle/OneShotEffect.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Core.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/services/Random.h"
#include "scenes/BattleTemplates.h"
#include "world/BlockCatalogue.h"
#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/ChunkSunLightComputer.h"
#include "world/ColumnMap.h"
#include "world/Map.h"

namespace {

constexpr const char* kArenaSceneName = "arena";

// Gentle hills of at most ±4 cells, phases from the seed.
int HillHeight(int x, int z, float a, float b) {
    // Each wave has amplitude 2, so the sum stays within ±4 and the top cell lies between 0 and 8,
    // never below the map's cell 0. With both phases and both coordinates 0, h is 2 and the top is
    // cell 6.
    const float h = 2.0f * std::sin(static_cast<float>(x) * 0.35f + a) + 2.0f * std::cos(static_cast<float>(z) * 0.3f + b);
    return ArenaHarness::kFlatTop + static_cast<int>(std::lround(h));
}

}  // namespace

ArenaHarness::ArenaHarness(ArenaGround ground, uint64_t ground_seed) : engine_(std::make_unique<Engine>()) {
    engine_->AddSystem(std::make_unique<PhysicsSystem>());
    engine_->AddSystem(std::make_unique<AnimationSystem>());
    Random::InitState(ground_seed);
    // The phases are drawn once, before the scene is built, and captured by value, so the builder
    // gives the same hills whenever it runs for this harness. Flat ground draws them too but does
    // not use them.
    const float a = Random::Range(0.0f, 6.28f);
    const float b = Random::Range(0.0f, 6.28f);
    engine_->scenes().Register(kArenaSceneName, [this, ground, a, b](Scene& scene) {
        scene.BeginBuild();
        // The block set is filled inside its own build bracket, which closes before the map is
        // created in the next one.
        BlockSet* set = scene.CreateObject("Blocks")->AddComponent<BlockSet>();
        BlockCatalogue::Default().FillBlockSet(*set);
        scene.EndBuild();

        scene.BeginBuild();
        map_ = scene.CreateObject("Map")->AddComponent<Map>();
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        cam->transform().SetPosition(Vector3(0.0f, 10.0f, -13.0f));
        cam->transform().LookAt(Vector3(0.0f, 4.5f, 0.0f));
        hud_ = FightHud::Build(scene);
        referee_ = scene.CreateObject("Referee")->AddComponent<ArenaReferee>();
        scene.EndBuild();

        Block* top = set->GetBlock("Grass");
        Block* below = set->GetBlock("Stone");
        // Without a "Grass" block the surface is stone as well.
        if (!top) top = below;
        // Both ends are included, giving 81 columns per axis. Flat ground puts stone in cells 0 to
        // 3 and the top block in cell 4.
        for (int x = -kHalfWidth; x <= kHalfWidth; ++x)
            for (int z = -kHalfWidth; z <= kHalfWidth; ++z) {
                const int h = ground == ArenaGround::hilly ? HillHeight(x, z, a, b) : kFlatTop;
                for (int y = 0; y < h; ++y) map_->SetBlock(below, x, y, z);
                map_->SetBlock(top, x, h, z);
            }
    });
    // Loading runs the builder above, which sets map_, hud_ and referee_; the other methods use
    // these without a null check.
    engine_->LoadSceneNow(kArenaSceneName);
}

ArenaHarness::~ArenaHarness() = default;

void ArenaHarness::ShowGround() {
    // The shift rounds down, so -40 gives chunk -3 and 40 gives chunk 2: six chunks per axis.
    // Dividing by 16 would round -2.5 to -2 and leave out cells -40 to -33.
    const int lo = -kHalfWidth >> 4, hi = kHalfWidth >> 4;
    ColumnMap columns;
    for (int cz = lo; cz <= hi; ++cz)
        for (int cx = lo; cx <= hi; ++cx) {
            columns.SetBuilt(cx, cz);
            ChunkSunLightComputer::ComputeRays(*map_, cx, cz);
            ChunkSunLightComputer::Scatter(*map_, columns, cx, cz);
        }
    // Chunks are marked dirty in a second pass, after light has been computed for the whole
    // ground.
    const int rows = map_->GetChunks().GetMaxY();
    for (int cz = lo; cz <= hi; ++cz)
        for (int cx = lo; cx <= hi; ++cx)
            for (int cy = 0; cy < rows; ++cy) map_->SetDirty(Vector3i(cx, cy, cz));
}

Scene& ArenaHarness::scene() { return *engine_->scenes().active(); }

float ArenaHarness::GroundAt(float x, float z) const {
    // floor keeps negative positions in the right column: -0.5 belongs to -1, where a plain cast
    // would give 0. On flat ground the result is 4.5.
    return static_cast<float>(map_->GetMaxY(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(z)))) + 0.5f;
}

FightRecord ArenaHarness::RunFight(const ArenaFighter& player, const ArenaFighter& enemy, uint64_t seed) {
    BeginFight(player, enemy, seed);
    // Step does all the work, so the body is empty. At least one frame runs, and there is no frame
    // limit: the loop ends only when the referee reports the fight over.
    while (Step()) {
    }
    return EndFight();
}

void ArenaHarness::BeginFight(const ArenaFighter& player, const ArenaFighter& enemy, uint64_t seed) {
    // Reseeding here makes the fight's random sequence start from its own seed, independent of the
    // draws made for the ground or by earlier fights.
    Random::InitState(seed);
    const BattleTemplates& t = BattleTemplates::Default();
    // With a gap of 10 the enemy stands at x = 5 and the player at x = -5, each at the ground
    // height of its own column, which can differ on hills.
    const float half = kStartGap * 0.5f;
    const Vector3 at_enemy(half, GroundAt(half, 0.0f), 0.0f);
    const Vector3 at_player(-half, GroundAt(-half, 0.0f), 0.0f);

    // The opponent's fighter, as the bot makes it: inactive, its side and stats given.
    GameObject* e = Component::Instantiate(*t.Fighter(enemy.species, enemy.evolved), at_enemy, Quaternion::Euler(0, -90, 0));
    e->SetActive(false);
    MobletEnemy* pe_enemy = e->GetComponent<MobletEnemy>();
    pe_enemy->SetStats(enemy.stats);
    pe_enemy->SetPlayer_Or_Bot(WhosBot::enemys);

    // The player's fighter, as the summoned creature makes it, then the two are paired.
    GameObject* p = Component::Instantiate(*t.Fighter(player.species, player.evolved), at_player, Quaternion::Euler(0, 90, 0));
    p->SetActive(false);
    MobletEnemy* pe_player = p->GetComponent<MobletEnemy>();
    pe_player->SetStats(player.stats);
    pe_player->SetPlayer_Or_Bot(WhosBot::players);

    GameObject* a = Component::Instantiate(*t.arena, (at_enemy + at_player) * 0.5f, Quaternion::identity());
    BattleSphere* arena = a->GetComponent<BattleSphere>();
    // The referee takes both fighters and the arena, so it comes after all three exist. Both
    // fighters share the one hooks object, and they receive it before they are paired and the
    // arena is initialised.
    const std::shared_ptr<const BattleHooks> hooks = referee_->BeginFight(pe_player, pe_enemy, arena);
    pe_player->hooks = hooks;
    pe_enemy->hooks = hooks;
    pe_player->SetPBP(hud_.pbp_player, hud_.portrait_player);
    pe_enemy->SetPBP(hud_.pbp_enemy, hud_.portrait_enemy);

    pe_player->SetPlayerOpponent(e, hud_.pbp_player);
    arena->Initialise(p, pe_enemy, hud_.pbp_enemy);
    pe_player->bs = arena;
    pe_enemy->bs = arena;
    player_ = p;
    enemy_ = e;
    arena_ = arena;
}

bool ArenaHarness::Step() {
    // The frame runs before the check, so the frame that ends the fight is complete when this
    // returns false.
    engine_->Step(kFrameSeconds);
    return !referee_->FightOver();
}

FightRecord ArenaHarness::EndFight() {
    // A copy, so neither the clean-up nor the extra frame below can change the record that is
    // returned.
    FightRecord r = referee_->record();
    // Objects destroyed in the ending's frame are gone once that frame has ended.
    for (const Ref<GameObject>* g : {&player_, &enemy_})
        if (const GameObject* obj = g->get(); obj && obj->activeInHierarchy() && !obj->destroyPending())
            r.fighter_left_behind = true;
    RemoveLeftovers();
    // One more frame lets the queued destructions take effect, so the next BeginFight starts
    // without this fight's objects.
    engine_->Step(kFrameSeconds);
    return r;
}

// Effects of the fight that outlive it (areas, blasts, fireballs, impacts) go before the next.
void ArenaHarness::RemoveLeftovers() {
    // Works by component type across the whole scene, so it needs no list of what the fight
    // spawned. Each match takes its whole game object with it, not just the component.
    Scene& s = scene();
    for (auto* c : s.FindObjectsOfType<AOEScript>(true)) Component::Destroy(&c->gameObject());
    for (auto* c : s.FindObjectsOfType<DelayedBlast>(true)) Component::Destroy(&c->gameObject());
    for (auto* c : s.FindObjectsOfType<FireBall>(true)) Component::Destroy(&c->gameObject());
    for (auto* c : s.FindObjectsOfType<OneShotEffect>(true)) Component::Destroy(&c->gameObject());
    for (auto* c : s.FindObjectsOfType<MobletEnemy>(true)) Component::Destroy(&c->gameObject());
}
