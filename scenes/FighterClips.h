// FighterClips.h -- the fighters' animation controllers: clips, their event times, transitions.
#pragma once

#include <memory>

#include "creatures/TypeMoblet.h"

struct AnimatorController;

// One controller per kind, shared by its templates. Every kind: "idle" and "walk" (by "Okolo"),
// "stun" held by the "Stan" flag from any state (it cuts off any clip, whose later events then
// never fire), "aoe" on the "AoeAttack" trigger with its release (Use_AOE) at 0.5 s of 0.8 s.
// Attacks begin from "idle" or "walk" only, so a trigger set during another clip waits for it.
//   mili:   "attack" on the "Attack" trigger, 0.6 s, strike frame (Attack) at 0.3 s.
//   medium: "cone" held by the "Attack" flag, looping 1 s, cone on (Medium_Attack_Start) at 0;
//           "shield" on the "Shield" trigger, 0.4 s.
//   range:  "attack" on the "Attack" trigger, 0.8 s, throw (FireBallInst) at 0.4 s and its end
//           (FireBallAttackEnd) at 0.8 s.
struct FighterClips {
    static constexpr float kAoeRelease = 0.5f;
    static constexpr float kAoeLength = 0.8f;
    static constexpr float kStrikeFrame = 0.3f;
    static constexpr float kStrikeLength = 0.6f;
    static constexpr float kThrowFrame = 0.4f;
    static constexpr float kThrowLength = 0.8f;

    static std::shared_ptr<const AnimatorController> For(TypeMoblet kind);
};
