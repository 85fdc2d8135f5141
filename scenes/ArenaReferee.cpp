// ArenaReferee.cpp -- the harness's recorders and its deferred endings.
#include "scenes/ArenaReferee.h"

#include <cmath>

#include "battle/BattleHooks.h"
#include "battle/BattleSphere.h"
#include "battle/Battled.h"
#include "battle/MobletEnemy.h"
#include "platform/core/Core.h"

namespace {
// Referees one fight at a time and writes down how it went. BeginFight clears the state of the
// fight before and returns hooks whose lambdas write to the record or note an ending that is due.
// Update then samples both fighters, carries out the endings noted, and last applies the time cap.
// An ending therefore starts from Update and not from inside the hook that reported the loss.
// BeginFight has to come first: until it has set began_, Update returns at once.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

std::shared_ptr<const BattleHooks> ArenaReferee::BeginFight(MobletEnemy* player, MobletEnemy* enemy, BattleSphere* arena) {
    record_ = FightRecord{};
    player_ = player;
    enemy_ = enemy;
    arena_ = arena;
    beaten_.reset();
    player_death_ = false;
    abandon_catch_ = false;
    start_ = Time::timeAsDouble();
    began_ = true;

    hooks_ = std::make_shared<BattleHooks>();
    // The lambdas share this handle and test it on each call, so a hook that outlives the referee
    // does nothing, or answers 0 or false.
    const Ref<ArenaReferee> self = this;
    hooks_->Get_Inv_Now_Count = [self] { return self ? self->roster_count : 0; };
    hooks_->CatchThisCritter = [self](const std::string&) { return self && self->species_new; };
    hooks_->MoveCam_NONCATCHING = [self](Transform*, bool opponent_lost, MobletEnemy*, MobletEnemy* pe_opponent) {
        ArenaReferee* r = self.get();
        if (!r) return;
        r->record_.winner = opponent_lost ? "players" : "enemys";
        r->record_.decided_seconds = Time::timeAsDouble() - r->start_;
        if (opponent_lost) r->beaten_ = pe_opponent;
        else r->player_death_ = true;
    };
    hooks_->StartCatching = [self](Transform*, MobletEnemy*) {
        ArenaReferee* r = self.get();
        if (!r) return;
        r->record_.winner = "players";
        r->record_.decided_seconds = Time::timeAsDouble() - r->start_;
        r->record_.catch_offered = true;
        r->abandon_catch_ = true;
    };
    hooks_->FightEnd = [self] {
        if (ArenaReferee* r = self.get()) ++r->record_.endings;
    };
    hooks_->Damaged = [self](const MobletEnemy&, float) {
        if (ArenaReferee* r = self.get()) ++r->record_.damage_events;
    };
    return hooks_;
}

void ArenaReferee::Update() {
    if (!began_ || !arena_) return;
    Watch();
    BattleSphere* arena = arena_.get();
    // This and the two endings below are cleared before their call, so that one request leads to
    // one call.
    if (MobletEnemy* b = beaten_.get()) {
        beaten_.reset();
        b->StartScaleNONCatch(nullptr);
    }
    if (player_death_) {
        player_death_ = false;
        arena->Player_Death();
    }
    if (abandon_catch_) {
        abandon_catch_ = false;
        arena->Stop_Catch();
    }
    const bool decided = record_.decided_seconds >= 0.0;
    if (!decided && !arena->ended() && Time::timeAsDouble() - start_ >= kStalemateSeconds) {
        // Set before the arena is ended, because Watch reads it: a capped fight must not also be
        // recorded as left_arena.
        record_.capped = true;
        for (MobletEnemy* p : {enemy_.get(), player_.get()})
            if (p) p->Out_Battle(false);
        arena->Dest();
    }
}

void ArenaReferee::Watch() {
    for (MobletEnemy* p : {player_.get(), enemy_.get()}) {
        // A fighter that is gone is skipped, so the record keeps the last HP read from it.
        if (!p) continue;
        const float hp = p->GetCurrentHP();
        if (!Finite(p->transform().position()) || std::isnan(hp)) record_.non_finite = true;
        (p == player_.get() ? record_.player_hp : record_.enemy_hp) = hp;
    }
    record_.seconds = Time::timeAsDouble() - start_;
    const BattleSphere* arena = arena_.get();
    if (arena && arena->ended() && record_.decided_seconds < 0.0 && !record_.capped) record_.left_arena = true;
}
