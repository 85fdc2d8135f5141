// WildTemplates.h -- the wild creatures' templates: body, triggers, info panel, catch rig and clips.
#pragma once

#include <memory>

#include "platform/core/Prefab.h"
#include "platform/math/Color.h"

class GameObject;
class SOAllMoblets;
class Sprite;

// One template per species (0..8) and form. A wild creature is: a character collider and motor
// (it walks on blocks), a meeting trigger, a body child (its renderer is the visibility tracker
// and carries the hit capsule that balls strike), a floating info panel, and the camera point
// in front of it facing back at it, carrying the catch rig and its ball.
struct WildTemplates {
    static constexpr float kMeetRadius = 6.0f;       // the player is met within this distance
    static constexpr float kRigDistance = 3.0f;      // camera point in front of the creature
    static constexpr float kBallMass = 1.3f;         // a swipe of 0.3 screen heights lands on the body 3 units off
    static constexpr float kBallRadius = 0.35f;

    static PrefabRef Make(int species, bool evolved);
    // The eighteen, in the wild arrays (other arrays empty).
    static std::shared_ptr<SOAllMoblets> All();
    // A small portrait: the species' main colour, its eyes, a gold band when evolved.
    static std::shared_ptr<Sprite> Portrait(int species, bool evolved);
    // The temporary camera of a catch: takes over from the player's camera while it lives.
    static PrefabRef CatchCamera();
    // Gives `g` the look of a ball: a lit sphere of `scale` units across in `color` (catch balls,
    // the free throw's ball, pickups).
    static void BallLook(GameObject& g, float scale, Color color);
    static constexpr Color kBallColor{0.9f, 0.15f, 0.15f, 1.0f};
};
