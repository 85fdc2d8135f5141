// ArenaHarness.h -- two fighters on flat or hilly ground, fighting exactly as in the game.
#pragma once

#include <cstdint>
#include <memory>

#include "creatures/MobletStats.h"
#include "platform/core/Object.h"
#include "scenes/ArenaReferee.h"
#include "scenes/FightHud.h"

class Engine;
class GameObject;
class BattleSphere;
class Map;
class Scene;

struct ArenaFighter {
    int species = 0;        // species index (MobletNames)
    bool evolved = false;   // the evolved form's template
    MobletStats stats;
};

enum class ArenaGround { flat, hilly };

// Owns an engine with the physics and animation systems and one scene "arena": a ground of
// blocks (81 × 81 columns around the origin; hilly ground is seeded), a camera, the fight HUD and
// the referee. Fights run one after the other in that scene, each set up as the game sets one up:
// the opponent's fighter (side enemys) and the player's (side players) 10 apart, facing each
// other, then the arena at their midpoint. Frames are the game's fixed 0.01 s.
class ArenaHarness {
public:
    static constexpr double kFrameSeconds = 0.01;
    static constexpr int kHalfWidth = 40;
    static constexpr int kFlatTop = 4;
    static constexpr float kStartGap = 10.0f;

    ArenaHarness(ArenaGround ground, uint64_t ground_seed);
    ~ArenaHarness();

    // A whole fight, seeded with `seed`.
    FightRecord RunFight(const ArenaFighter& player, const ArenaFighter& enemy, uint64_t seed);

    // The same in steps (for a window or a benchmark): set up, one frame at a time, then the
    // record with the after-ending checks.
    void BeginFight(const ArenaFighter& player, const ArenaFighter& enemy, uint64_t seed);
    // One frame; false once the fight is over.
    bool Step();
    FightRecord EndFight();

    // Lights the ground and has its chunks meshed in the next frame, for a window to draw it
    // (headless runs skip the cost).
    void ShowGround();

    Engine& engine() { return *engine_; }
    Scene& scene();
    ArenaReferee& referee() { return *referee_; }
    const FightHud& hud() const { return hud_; }
    Map* map() const { return map_; }
    BattleSphere* arena() const { return arena_.get(); }
    GameObject* playerFighter() const { return player_.get(); }
    GameObject* enemyFighter() const { return enemy_.get(); }
    // Ground height (top cell's y + 0.5) at a column.
    float GroundAt(float x, float z) const;

private:
    void RemoveLeftovers();

    std::unique_ptr<Engine> engine_;
    ArenaReferee* referee_ = nullptr;
    Map* map_ = nullptr;
    FightHud hud_;
    Ref<GameObject> player_, enemy_;
    Ref<BattleSphere> arena_;
};
