// MapCharacterCollision.cpp -- the three resolution passes, the deepest-contact scan, the fireball test.
#include "motion/MapCharacterCollision.h"

#include <limits>

#include "platform/core/Transform.h"
#include "world/Map.h"
#include "motion/BlockCharacterCollision.h"
#include "motion/CellBox.h"
#include "motion/CharacterCollider.h"

namespace {

// Pushes a capsule out of solid blocks by repeatedly finding the deepest overlap and moving the
// character along it. Both the resolution and the plain touch test scan the cell box around the
// capsule and skip blocks that are not solid or not touching. The character's transform carries
// the result from one pass to the next, and each contact is offered to the collider's ground
// record. Resolution belongs inside CharacterCollider::Move, which sets the requested delta that
// this record checks.
constexpr int kPasses = 3;
// A push-out no longer than this is no push at all: the sphere centre lies inside the block.
constexpr float kSmallestPositive = std::numeric_limits<float>::denorm_min();

}  // namespace

void MapCharacterCollision::Collision(const Map& map, CharacterCollider& collider, bool isPlayer) {
    Transform& transform = collider.transform();
    for (int pass = 0; pass < kPasses; ++pass) {
        // Scanned afresh in each pass, because the last push may have ended other overlaps or made
        // new ones.
        const std::optional<Contact> c = GetClosestContact(map, collider, isPlayer);
        if (!c) return;
        const Vector3 delta = c->delta();
        transform.SetPosition(transform.position() + delta);
        // The push direction serves as the surface normal: a push of (0, 0.1, 0) gives (0, 1, 0),
        // which can count as ground. GetClosestContact drops zero-length pushes, so there is a
        // direction to normalize.
        collider.OnCollision(c->b, delta.normalized());
    }
}

std::optional<Contact> MapCharacterCollision::GetClosestContact(const Map& map, const CharacterCollider& collider,
                                                                bool isPlayer) {
    const Vector3 p = collider.transform().position();
    const CellBox box = CellBox::AroundCapsule(map, p, collider.radius, collider.height);
    if (!box.valid) return std::nullopt;
    std::optional<Contact> best;
    float bestSqr = 0.0f;
    for (int x = box.min.x; x <= box.max.x; ++x)
        for (int y = box.min.y; y <= box.max.y; ++y)
            for (int z = box.min.z; z <= box.max.z; ++z) {
                if (!map.GetBlock(x, y, z).IsSolid()) continue;
                // Most solid cells of the box are out of reach; only the touching ones are measured
                // (and only they raise the obstacle signal).
                if (!BlockCharacterCollision::Touches(Vector3i(x, y, z), p, collider)) continue;
                const std::optional<Contact> c =
                    BlockCharacterCollision::GetContactBlockCharacter(Vector3i(x, y, z), p, collider, isPlayer);
                // Written as a negated comparison so that a NaN length is dropped too.
                if (!c || !(c->delta().magnitude() > kSmallestPositive)) continue;
                const float sqr = c->sqrDistance();
                // The longest push wins: 0.3 beats 0.1, as 0.09 > 0.01. The strict comparison
                // keeps the earlier block on a tie, so the loop order x, y, z decides.
                if (!best || sqr > bestSqr) {
                    best = c;
                    bestSqr = sqr;
                }
            }
    return best;
}

// Stops at the first touching block and measures no contact, so it moves nothing and leaves the
// ground record alone.
bool MapCharacterCollision::FireballContact(const Map& map, const CharacterCollider& collider) {
    const Vector3 p = collider.transform().position();
    const CellBox box = CellBox::AroundCapsule(map, p, collider.radius, collider.height);
    if (!box.valid) return false;
    for (int x = box.min.x; x <= box.max.x; ++x)
        for (int y = box.min.y; y <= box.max.y; ++y)
            for (int z = box.min.z; z <= box.max.z; ++z)
                if (map.GetBlock(x, y, z).IsSolid() && BlockCharacterCollision::Touches(Vector3i(x, y, z), p, collider))
                    return true;
    return false;
}
