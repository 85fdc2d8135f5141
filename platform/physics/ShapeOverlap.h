// ShapeOverlap.h -- exact overlap tests between world-space trigger volumes (touching counts).
#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/WorldShape.h"

namespace ShapeOverlap {

// Any two kinds; dispatches to the tests below.
bool Overlaps(const WorldShape& s, const WorldShape& t);

bool SphereSphere(const WorldShape& s, const WorldShape& t);
bool SphereBox(const WorldShape& sphere, const WorldShape& box);
bool SphereCapsule(const WorldShape& sphere, const WorldShape& capsule);
// Separating-axis test over the 15 candidate axes of two oriented boxes.
bool BoxBox(const WorldShape& s, const WorldShape& t);
bool BoxCapsule(const WorldShape& box, const WorldShape& capsule);
bool CapsuleCapsule(const WorldShape& s, const WorldShape& t);

// Squared distance from point p to the segment [a, b].
float SqrDistancePointSegment(Vector3 p, Vector3 a, Vector3 b);
// Squared distance between the segments [p0, p1] and [q0, q1].
float SqrDistanceSegmentSegment(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1);
// Squared distance between the segment [a, b] and a solid oriented box (0 when they meet).
float SqrDistanceSegmentBox(Vector3 a, Vector3 b, const WorldShape& box);

}  // namespace ShapeOverlap
