// BlockCharacterCollision.cpp -- closest points, capsule contact and the obstacle signal.
#include "motion/BlockCharacterCollision.h"

#include "platform/input/Input.h"
#include "player/CharacterInputController.h"
#include "motion/CharacterMotor.h"

// Tests a block against a capsule by taking the nearer of its two end spheres and comparing
// squared distances, which needs no square root. On contact it moves b from the sphere's centre to
// its surface, so the delta becomes the overlap: radius 0.5 at distance 0.3 gives a push of 0.2.
// Blocks centred above the feet also signal an obstacle.
std::optional<Contact> BlockCharacterCollision::GetContactBlockCharacter(const Vector3i& blockPosition,
                                                                         Vector3 characterPosition,
                                                                         const CharacterCollider& collider,
                                                                         bool isPlayer) {
    Contact c = ClosestToCapsule(blockPosition, characterPosition, collider);
    if (c.sqrDistance() > collider.radius * collider.radius) return std::nullopt;
    // From the sphere centre towards the block point; b becomes the sphere's deepest point.
    const Vector3 n = c.delta().normalized();
    c.b = c.b + n * collider.radius;
    if (characterPosition.y < static_cast<float>(blockPosition.y)) RaiseObstacleSignal(collider, isPlayer);
    return c;
}

void BlockCharacterCollision::RaiseObstacleSignal(const CharacterCollider& collider, bool isPlayer) {
    if (isPlayer) {
        // The player needs the setting and a pressed axis, so standing beside a block raises
        // nothing; other characters need only a motor.
        if (CharacterInputController::enable_autoJump && (Input::GetAxis(horiz) != 0.0f || Input::GetAxis(vert) != 0.0f))
            CharacterInputController::auto_jump = true;
    } else if (CharacterMotor* motor = collider.motor.get()) {
        motor->juump = true;
    }
}
