// FighterCatalogue.h -- the fighters' numbers as data: species kinds, base values, template sizes.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "creatures/MobletNames.h"
#include "creatures/TypeMoblet.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

// Read from content/fighters.json. The species → kind table is part of the saves' meaning and of
// the balance: three species per kind, kept stable.
struct FighterCatalogue {
    struct Species {
        std::string name;
        TypeMoblet kind = TypeMoblet::mili;
        float startHP = 100.0f;
        float startMoveSpeed = 2.5f;
        Color color;
        Color evolvedColor;
    };
    struct Blast {
        Vector3 size;
        float time_delay = 1.0f;
        float time_destroy = 0.3f;
    };

    std::array<Species, MobletNames::kCount> species;   // in species order
    float evolvedScale = 1.25f;
    float capsuleRadius = 0.4f;
    float capsuleHeight = 1.2f;
    float reachRadius = 1.5f;
    float reachHeight = 0.6f;
    Vector3 camLose;
    Vector3 strikeCenter, strikeSize;
    Vector3 coneCenter, coneSize;
    Vector3 muzzle;
    float slowRadius = 2.5f;
    Blast stunBlast, knockBlast;
    float fireballSpeed = 7.0f;
    float fireballRadius = 0.25f;
    float arenaRadius = 30.0f;

    // Throws CatalogueError naming the file and the entry on a fault: a missing or unknown
    // species or kind, a kind without exactly three species, a number that is not finite and
    // positive, a fireball faster than FireBall::kMaxSpeed.
    static std::unique_ptr<FighterCatalogue> Parse(const std::string& text, const std::string& fileName);
    static std::string DefaultPath();
    // content/fighters.json, read once.
    static const FighterCatalogue& Default();

    const Species* Find(const std::string& name) const;
};
