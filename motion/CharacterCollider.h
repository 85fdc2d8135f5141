// CharacterCollider.h -- the upright capsule a character moves with through the block world.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

class CharacterMotor;
class Map;
class MobletEnemy;

// A capsule standing on the object's position (its feet): a lower sphere centred `radius` above
// the feet and an upper one `height - radius` above them. Characters never use the engine's
// physics against blocks; their motors move them only through Move.
class CharacterCollider : public Component {
public:
    // Capsule height from the feet and radius, in world units; the defaults are the player's
    // capsule (our choice: the templates set their own).
    float height = 1.8f;
    float radius = 0.4f;
    // The battle participant on the same object; stays unset until battles exist, and no
    // collision step reads it.
    Ref<MobletEnemy> pe;
    // The motor on the same object, found at creation; target of the obstacle signal of
    // non-player characters.
    Ref<CharacterMotor> motor;
    bool IsPlayer = false;
    // The scene's map, found at creation; without one a move meets nothing.
    Ref<Map> map;
    // Best ground contact of the last move; the normal is zero when that move found no ground.
    Vector3 groundPoint;
    Vector3 groundNormal;
    // While a move resolves collisions: the requested delta; afterwards the displacement made.
    Vector3 deltaPosition;

    void Awake() override;

    // Displaces the object by `delta`, pushes it out of the solid blocks it overlaps (at most
    // three passes) and records the best ground contact met while moving down.
    void Move(Vector3 delta);
    bool IsGrounded() const { return groundNormal.y > 0.0f; }
    // Offers a contact to the ground record; only downward moves count (deltaPosition.y < 0),
    // and only normals pointing more upward than the one kept.
    void OnCollision(Vector3 point, Vector3 normal);
    Vector3 GetDeltaPosition() const { return deltaPosition; }

    // Centres of the lower and upper spheres relative to the feet.
    Vector3 bottom() const { return {0.0f, radius, 0.0f}; }
    Vector3 top() const { return {0.0f, height - radius, 0.0f}; }
};
