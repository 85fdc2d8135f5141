// SnareBallGo.h -- the free ball throw in the world, one every 3 s, on the "Snareball" button.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

class Bag;
class GameObject;
class Transform;

class SnareBallGo : public Component {
public:
    static constexpr float kCooldown = 3.0f;   // seconds between throws

    PrefabRef snareball;                 // the thrown ball
    Ref<Transform> point_go;             // throw origin
    Ref<Transform> camerarot;            // found by tag "MainCamera" at creation
    Ref<GameObject> snareball_off_on;    // the ball shown in hand
    float time_off = 0.0f;               // seconds until the next throw; never below 0
    Ref<GameObject> bags;                // the bag's object
    Ref<Bag> bag;                        // its Bag, found at creation

    void Awake() override;
    void Update() override;
};
