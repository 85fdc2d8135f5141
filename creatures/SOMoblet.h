// SOMoblet.h -- one species form's definition: fighter kind, base HP and speed, attack templates.
#pragma once

#include "creatures/TypeMoblet.h"
#include "platform/core/Prefab.h"
#include "platform/math/Vector3.h"

// Editor data, one per species and form; fighter templates hold a shared one. Template fields
// stay empty until a scene fills them.
struct SOMoblet {
    TypeMoblet type = TypeMoblet::mili;
    PrefabRef AOE;                                   // area-attack effect
    Vector3 startRotationAOE = Vector3(0, 0, 0);     // degrees, given to the effect when created
    float _startMoveSpeed = 2.5f;                    // units/s, added to the speed from speed points
    float _startHP = 100.0f;                         // maximum HP before the health points grow it
    PrefabRef fireball;                              // projectile of the ranged kind
};
