// MapCharacterCollision.h -- resolves a character capsule's overlaps with the map's solid blocks.
#pragma once

#include <optional>

#include "motion/Contact.h"

class CharacterCollider;
class Map;

// Tests only the cells of the capsule's bounding box, reading them through Map::GetBlock; nothing
// is allocated. A capsule outside every chunk (or at a position no chunk can hold, such as a
// non-finite one) meets only empty cells.
class MapCharacterCollision {
public:
    // Up to three passes: take the deepest contact, move the character by its push-out vector
    // and offer it to the ground record. An overlap left after the third pass stays until the
    // next move.
    static void Collision(const Map& map, CharacterCollider& collider, bool isPlayer);

    // The deepest contact between the capsule at its current position and the solid blocks of
    // its bounding box (the first met on equal depth), or none. Every touching block raises the
    // obstacle signal, kept or not.
    static std::optional<Contact> GetClosestContact(const Map& map, const CharacterCollider& collider, bool isPlayer);

    // Whether any solid block of the collider's bounding box touches its capsule; the fireball's
    // block test, which raises no obstacle signal.
    static bool FireballContact(const Map& map, const CharacterCollider& collider);
};
