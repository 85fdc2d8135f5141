// BlockCharacterCollision.cpp -- closest points, capsule contact and the obstacle signal.
#include "worldgen/BlockCharacterCollision.h"

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "worldgen/CharacterCollider.h"
#include "worldgen/CharacterInputController.h"
#include "worldgen/CharacterMotor.h"

// Tests one block, a unit cube centred on its integer position, against a character's capsule by
// clamping points to the cube. ClosestToCapsule keeps the nearer of the pairs found for the
// collider's bottom and top points, and Touches and GetContactBlockCharacter both compare that
// pair with the radius, so they agree on what counts as contact. Touches has no side effect, while
// GetContactBlockCharacter also shapes the contact and may request a jump through
// RaiseObstacleSignal.
Contact BlockCharacterCollision::GetClosestPoint(const Vector3i& blockPosition, Vector3 point) {
    const Vector3 b = blockPosition;
    const Vector3 a(Mathf::Clamp(point.x, b.x - 0.5f, b.x + 0.5f), Mathf::Clamp(point.y, b.y - 0.5f, b.y + 0.5f),
                    Mathf::Clamp(point.z, b.z - 0.5f, b.z + 0.5f));
    return {a, point};
}

Contact BlockCharacterCollision::ClosestToCapsule(const Vector3i& blockPosition, Vector3 characterPosition,
                                                  const CharacterCollider& collider) {
    const Contact c1 = GetClosestPoint(blockPosition, characterPosition + collider.bottom());
    const Contact c2 = GetClosestPoint(blockPosition, characterPosition + collider.top());
    // The strict comparison lets the bottom point win a tie.
    return c2.sqrDistance() < c1.sqrDistance() ? c2 : c1;
}

std::optional<Contact> BlockCharacterCollision::GetContactBlockCharacter(const Vector3i& blockPosition,
                                                                         Vector3 characterPosition,
                                                                         const CharacterCollider& collider,
                                                                         bool isPlayer) {
    Contact c = ClosestToCapsule(blockPosition, characterPosition, collider);
    // Squared values avoid a root; a distance exactly equal to the radius still counts as contact.
    if (c.sqrDistance() > collider.radius * collider.radius) return std::nullopt;
    // From the sphere centre towards the block point; b becomes the sphere's deepest point.
    const Vector3 n = c.delta().normalized();
    // n had to be taken while b was still the centre. With radius 0.4 and the block point 0.3
    // away, b ends 0.1 beyond that point.
    c.b = c.b + n * collider.radius;
    // Compares with the block's centre: for a block at y = 5, a character at 4.9 signals and one
    // at 5.2 does not.
    if (characterPosition.y < static_cast<float>(blockPosition.y)) RaiseObstacleSignal(collider, isPlayer);
    return c;
}

bool BlockCharacterCollision::Touches(const Vector3i& blockPosition, Vector3 characterPosition,
                                      const CharacterCollider& collider) {
    return ClosestToCapsule(blockPosition, characterPosition, collider).sqrDistance() <=
           collider.radius * collider.radius;
}

void BlockCharacterCollision::RaiseObstacleSignal(const CharacterCollider& collider, bool isPlayer) {
    if (isPlayer) {
        // A player must also be pushing a movement axis, so merely standing against a block
        // requests nothing.
        if (CharacterInputController::enable_autoJump && (Input::GetAxis(horiz) != 0.0f || Input::GetAxis(vert) != 0.0f))
            CharacterInputController::auto_jump = true;
    } else if (CharacterMotor* motor = collider.motor.get()) {
        motor->juump = true;
    }
}
