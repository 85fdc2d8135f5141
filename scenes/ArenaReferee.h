// ArenaReferee.h -- the arena harness's stand-in for the game around a fight, and its record.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BattleSphere;
class MobletEnemy;
struct BattleHooks;

// What one harness fight came to.
struct FightRecord {
    std::string winner = "none";   // "players", "enemys" or "none" (left the arena, or capped)
    double seconds = 0.0;          // from the set-up to the arena's end
    double decided_seconds = -1.0; // from the set-up to the losing hit; -1 when nobody lost
    int damage_events = 0;         // hits that took HP, both sides
    bool capped = false;           // ended by the stalemate cap
    bool left_arena = false;       // a fighter left the arena before anyone lost
    bool catch_offered = false;
    bool non_finite = false;       // a position or HP stopped being a finite number
    bool fighter_left_behind = false;   // a fighter object still active after the ending
    float player_hp = 0.0f, enemy_hp = 0.0f;   // at the end (or at the losing hit)
    int endings = 0;               // FightEnd calls
};

// Fills the fight's hooks with recorders and plays the parts of the game that are not there:
// the end-of-fight camera starts the beaten creature's shrink-away (or the player's defeat
// ending) one frame later; an offered catch is abandoned at once. It also holds the stalemate
// cap, which the game does not have.
class ArenaReferee : public Component {
public:
    static constexpr double kStalemateSeconds = 120.0;

    // The roster count the opponent's difficulty factor reads (any other than 1: 0.6).
    int roster_count = 2;
    // Whether the beaten opponent's species counts as new (a catch may be offered).
    bool species_new = false;

    void Update() override;

    // The hooks of the next fight; a new fight gets fresh ones.
    std::shared_ptr<const BattleHooks> BeginFight(MobletEnemy* player, MobletEnemy* enemy, BattleSphere* arena);
    // The arena is gone and the record complete.
    bool FightOver() const { return began_ && !arena_; }
    const FightRecord& record() const { return record_; }

private:
    void Watch();
    std::shared_ptr<BattleHooks> hooks_;
    FightRecord record_;
    Ref<MobletEnemy> player_, enemy_;
    Ref<BattleSphere> arena_;
    Ref<MobletEnemy> beaten_;     // shrink-away due next frame
    bool player_death_ = false;   // the player's defeat ending due next frame
    bool abandon_catch_ = false;
    double start_ = 0.0;
    bool began_ = false;
};
