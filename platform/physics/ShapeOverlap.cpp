// ShapeOverlap.cpp -- the narrow phase of the trigger search.
#include "platform/physics/ShapeOverlap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ShapeOverlap {

namespace {

// Decides whether two world-space volumes meet. A sphere is handled as a point and a capsule as
// the segment from a to b, each with a radius, so most tests compare a squared distance with a
// squared radius and need no square root. Two boxes have no radius and use a separating-axis test
// instead. Overlaps picks the test from the two kinds and swaps the arguments where a test expects
// a fixed order. Box tests work in a box's own frame, which relies on its axes being perpendicular
// and of unit length.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Point in the box's own frame (coordinates along its axes, relative to its centre).
Vector3 ToBoxFrame(Vector3 p, const WorldShape& box) {
    Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}

float SqrDistancePointBoxFrame(Vector3 local, Vector3 half) {
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Negative between the two faces of this axis, so just the axes on which the point lies
        // outside add to the distance. For half sizes (1, 1, 1) the point (3, 2, 0) gives 2² + 1²
        // = 5, and a point inside gives 0.
        float excess = std::fabs(local[i]) - half[i];
        if (excess > 0.0f) sum += excess * excess;
    }
    return sum;
}

}  // namespace

float SqrDistancePointSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // Projects p onto the line and clamps to the ends; a zero-length segment counts as the point
    // a. For a = (0, 0, 0), b = (4, 0, 0) and p = (5, 1, 0), 20 / 16 = 1.25 becomes 1, and the
    // squared distance to b is 2.
    float t = len2 > 0.0f ? Clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).sqrMagnitude();
}

float SqrDistanceSegmentSegment(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1) {
    // Closest points of two segments, clamping the line solution to both parameter ranges.
    constexpr float kTiny = 1e-12f;
    Vector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    // Segments shrunk to points are sorted out first, because the divisions by a and e below need
    // real lengths.
    if (a <= kTiny && e <= kTiny) return r.sqrMagnitude();
    if (a <= kTiny) {
        // The first segment is a point, so s stays 0 and p0 is projected onto the second.
        t = Clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = Clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;   // zero for parallel segments: any s works, take 0
            s = denom > kTiny ? Clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // The best t for the s just chosen, which may have been clamped.
            t = (b * s + f) / e;
            // When t falls outside its range, the nearest point is an end of the second segment,
            // so s must be solved again for that end: q0 here, q1 in the other branch. Keeping the
            // old s could give too large a distance.
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p0 + d1 * s) - (q0 + d2 * t)).sqrMagnitude();
}

float SqrDistanceSegmentBox(Vector3 a, Vector3 b, const WorldShape& box) {
    // In the box frame the squared distance along the segment p(t) = p + t·d is a convex
    // piecewise quadratic whose pieces change only where p(t) crosses a face plane; minimise
    // each piece exactly.
    Vector3 p = ToBoxFrame(a, box);
    Vector3 d = ToBoxFrame(b, box) - p;
    // Room for both ends plus two face crossings on each of three axes.
    float cuts[8];
    int n = 0;
    cuts[n++] = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to these faces does not cross them, and the division below would be
        // by zero.
        if (d[i] == 0.0f) continue;
        for (float face : {-box.half[i], box.half[i]}) {
            float t = (face - p[i]) / d[i];
            if (t > 0.0f && t < 1.0f) cuts[n++] = t;
        }
    }
    cuts[n++] = 1.0f;
    // At most 8 values: a plain insertion sort.
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
    float best = SqrDistancePointBoxFrame(p, box.half);
    for (int k = 0; k + 1 < n; ++k) {
        float t0 = cuts[k], t1 = cuts[k + 1];
        // No face is crossed inside a piece, so its midpoint tells for the whole piece which side
        // of each slab it is on.
        float mid = 0.5f * (t0 + t1);
        // f(t) = A t² + B t + C over the axes on which the piece lies outside the slab.
        float A = 0.0f, B = 0.0f, C = 0.0f;
        for (int i = 0; i < 3; ++i) {
            float x = p[i] + d[i] * mid;
            float face = x > box.half[i] ? box.half[i] : (x < -box.half[i] ? -box.half[i] : x);
            // Between the faces, face is a plain copy of x, so the exact comparison is reliable
            // and the axis adds nothing.
            if (face == x) continue;
            float o = p[i] - face;
            A += d[i] * d[i];
            B += 2.0f * d[i] * o;
            C += o * o;
        }
        // The lowest point of the parabola, held within the piece. A is 0 when the piece is inside
        // the box or runs parallel to the faces it is outside of; the distance is then constant
        // and either end will do. For half sizes of 1 and a segment from (-3, 2, 0) to (3, 2, 0),
        // the middle piece has A = 0 and C = 1.
        float t = A > 0.0f ? Clamp(-B / (2.0f * A), t0, t1) : t1;
        // Rounding can push a zero distance slightly below zero.
        float value = std::max(0.0f, (A * t + B) * t + C);
        best = std::min(best, value);
    }
    return std::min(best, SqrDistancePointBoxFrame(p + d, box.half));
}

bool SphereSphere(const WorldShape& s, const WorldShape& t) {
    float r = s.radius + t.radius;
    return (s.center - t.center).sqrMagnitude() <= r * r;
}

bool SphereBox(const WorldShape& sphere, const WorldShape& box) {
    return SqrDistancePointBoxFrame(ToBoxFrame(sphere.center, box), box.half) <= sphere.radius * sphere.radius;
}

bool SphereCapsule(const WorldShape& sphere, const WorldShape& capsule) {
    float r = sphere.radius + capsule.radius;
    return SqrDistancePointSegment(sphere.center, capsule.a, capsule.b) <= r * r;
}

bool BoxBox(const WorldShape& s, const WorldShape& t) {
    // R[i][j] = s.axis[i]·t.axis[j]; the small epsilon keeps near-parallel edge pairs from
    // producing a null cross-product axis that would separate everything.
    constexpr float kParallel = 1e-6f;
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(s.axis[i], t.axis[j]);
            AbsR[i][j] = std::fabs(R[i][j]) + kParallel;
        }
    // The centre offset is kept in s's axes, so the tests below need just R and T.
    Vector3 d = t.center - s.center;
    float T[3] = {Vector3::Dot(d, s.axis[0]), Vector3::Dot(d, s.axis[1]), Vector3::Dot(d, s.axis[2])};
    const Vector3& a = s.half;
    const Vector3& b = t.half;

    for (int i = 0; i < 3; ++i) {   // s's face axes
        float ra = a[i];
        // Half the length of t's shadow on the axis. For a cube with half sizes of 1 turned 45
        // degrees about a shared z axis, this is about 1.414 on x, so it separates from an
        // unturned equal cube when the centres are more than about 2.414 apart on x.
        float rb = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
        if (std::fabs(T[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {   // t's face axes
        float ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j];
        float rb = b[j];
        // T is in s's axes, so the column of R projects it onto t's axis.
        if (std::fabs(T[0] * R[0][j] + T[1] * R[1][j] + T[2] * R[2][j]) > ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {   // edge-edge axes s.axis[i] × t.axis[j]
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The cross product is perpendicular to s.axis[i], so a[i] has no part in the reach,
            // and likewise b[j] below. The axis is not normalised, which is harmless because both
            // sides of the comparison scale with its length.
            float ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
            float rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
            float dist = std::fabs(T[i2] * R[i1][j] - T[i1] * R[i2][j]);
            if (dist > ra + rb) return false;
        }
    }
    // Convex boxes that no candidate axis separates must overlap.
    return true;
}

bool BoxCapsule(const WorldShape& box, const WorldShape& capsule) {
    return SqrDistanceSegmentBox(capsule.a, capsule.b, box) <= capsule.radius * capsule.radius;
}

bool CapsuleCapsule(const WorldShape& s, const WorldShape& t) {
    float r = s.radius + t.radius;
    return SqrDistanceSegmentSegment(s.a, s.b, t.a, t.b) <= r * r;
}

bool Overlaps(const WorldShape& s, const WorldShape& t) {
    switch (s.kind) {
        case ShapeKind::Sphere:
            switch (t.kind) {
                case ShapeKind::Sphere: return SphereSphere(s, t);
                case ShapeKind::Box: return SphereBox(s, t);
                case ShapeKind::Capsule: return SphereCapsule(s, t);
            }
            break;
        case ShapeKind::Box:
            switch (t.kind) {
                // The mixed tests take their arguments in a fixed order, so s and t change places
                // here; the answer does not depend on the order.
                case ShapeKind::Sphere: return SphereBox(t, s);
                case ShapeKind::Box: return BoxBox(s, t);
                case ShapeKind::Capsule: return BoxCapsule(s, t);
            }
            break;
        case ShapeKind::Capsule:
            switch (t.kind) {
                case ShapeKind::Sphere: return SphereCapsule(t, s);
                case ShapeKind::Box: return BoxCapsule(t, s);
                case ShapeKind::Capsule: return CapsuleCapsule(s, t);
            }
            break;
    }
    // Reached only if a kind is none of the three above.
    return false;
}

}  // namespace ShapeOverlap
