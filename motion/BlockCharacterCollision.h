// BlockCharacterCollision.h -- contact between one block's cube and a character's capsule.
#pragma once

#include <optional>
#include <string_view>

#include "platform/math/Mathf.h"
#include "world/Vector3i.h"
#include "motion/CharacterCollider.h"
#include "motion/Contact.h"

// Blocks are unit cubes centred on their cell: cell (i, j, k) spans [i - 0.5, i + 0.5] and so on.
class BlockCharacterCollision {
public:
    static constexpr std::string_view player = "Player";
    // The two movement axes whose input lets a touching step raise the player's auto-jump.
    static constexpr std::string_view horiz = "Horizontal";
    static constexpr std::string_view vert = "Vertical";

    // a = the point of the block's cube nearest to `point` (each coordinate clamped into the
    // cube), b = `point`.
    // Inline: the collision scan asks it for every solid cell of a capsule's box.
    static Contact GetClosestPoint(const Vector3i& blockPosition, Vector3 point) {
        const Vector3 b = blockPosition;
        return {{Mathf::Clamp(point.x, b.x - 0.5f, b.x + 0.5f), Mathf::Clamp(point.y, b.y - 0.5f, b.y + 0.5f),
                 Mathf::Clamp(point.z, b.z - 0.5f, b.z + 0.5f)},
                point};
    }

    // The contact between the block and the capsule of `collider` standing at
    // `characterPosition`, or none when they are further apart than the radius (touching at
    // exactly the radius counts). Its delta is the push-out vector. A touching block whose centre
    // is above the feet raises the obstacle signal: for the player, auto_jump when auto-jumping is
    // enabled and a movement axis is pressed; for other characters, the motor's juump.
    static std::optional<Contact> GetContactBlockCharacter(const Vector3i& blockPosition, Vector3 characterPosition,
                                                           const CharacterCollider& collider, bool isPlayer);

    // The contact test alone, with no obstacle signal: whether the capsule touches the block.
    static bool Touches(const Vector3i& blockPosition, Vector3 characterPosition, const CharacterCollider& collider) {
        return ClosestToCapsule(blockPosition, characterPosition, collider).sqrDistance() <=
               collider.radius * collider.radius;
    }

private:
    // The nearer of the two sphere centres' closest points (the lower sphere's on a tie).
    static Contact ClosestToCapsule(const Vector3i& blockPosition, Vector3 characterPosition,
                                    const CharacterCollider& collider) {
        const Contact c1 = GetClosestPoint(blockPosition, characterPosition + collider.bottom());
        const Contact c2 = GetClosestPoint(blockPosition, characterPosition + collider.top());
        return c2.sqrDistance() < c1.sqrDistance() ? c2 : c1;
    }
    static void RaiseObstacleSignal(const CharacterCollider& collider, bool isPlayer);
};
