// CharacterCollider.cpp -- moving a capsule and keeping its ground record.
#include "motion/CharacterCollider.h"

#include "platform/core/Core.h"
#include "world/Map.h"
#include "motion/CharacterMotor.h"
#include "motion/MapCharacterCollision.h"

void CharacterCollider::Awake() {
    motor = GetComponent<CharacterMotor>();
    map = FindObjectOfType<Map>();
}

void CharacterCollider::Move(Vector3 delta) {
    // OnCollision reads the requested delta while the passes run.
    deltaPosition = delta;
    Transform& t = transform();
    const Vector3 p0 = t.position();
    t.SetPosition(p0 + delta);
    groundPoint = Vector3::zero();
    groundNormal = Vector3::zero();
    if (const Map* m = map.get()) MapCharacterCollision::Collision(*m, *this, IsPlayer);
    deltaPosition = t.position() - p0;
}

void CharacterCollider::OnCollision(Vector3 point, Vector3 normal) {
    // Contacts met while rising or moving level never count as ground.
    if (deltaPosition.y < 0.0f && normal.y > 0.001f && normal.y > groundNormal.y) {
        groundPoint = point;
        groundNormal = normal;
    }
}
