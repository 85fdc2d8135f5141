// Vector3.h -- 3D float vector, left-handed, y up; equality is "difference shorter than 1e-5".
#pragma once

#include <cmath>

#include "platform/math/Vector2.h"

// Carries positions, directions and scales for the 3D code, with Vector2 converting in and out
// along x and y. The static helpers return new values and leave their arguments alone. Those that
// divide by a length treat a zero or nearly zero one as a special case, so they return a defined
// vector or angle instead of NaN. Rotations, matrices and bounds are built on Cross, Dot, Min and
// Max.
struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // Explicit both ways, so that adding or dropping z is visible where it happens.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    // Does no range check: an index other than 0 or 1 reads z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    // Returns a reference into this vector, so assigning through it changes the component, as
    // CapsuleCollider does to build its axis.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Shorter than 1e-5 normalises to zero, never to NaN.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    void Normalize() { *this = normalized(); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments negates the result: right x up is forward, up x
    // right is back. Parallel vectors give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Per component as std::fmin / std::fmax (a NaN component yields the other one), written out
    // so that bounds over thousands of vertices need no library call per component.
    static Vector3 Min(Vector3 a, Vector3 b) { return {MinOf(a.x, b.x), MinOf(a.y, b.y), MinOf(a.z, b.z)}; }
    // Bounds::Encapsulate pairs this with Min to stretch a box to a new point.
    static Vector3 Max(Vector3 a, Vector3 b) { return {MaxOf(a.x, b.x), MaxOf(a.y, b.y), MaxOf(a.z, b.z)}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return LerpUnclamped(a, b, t);
    }
    // Extrapolates outside [0, 1]: t = 1.5 goes half the distance beyond b.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d(target.x - current.x, target.y - current.y, target.z - current.z);
        float m = d.magnitude();
        // Returns the target itself once it is within reach, so repeated calls arrive exactly
        // instead of circling it; the zero test guards the divisions below.
        if (m <= maxDelta || m == 0.0f) return target;
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta, current.z + d.z / m * maxDelta};
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float m = v.magnitude();
        // The zero test matters when maxLength is negative, where a zero vector would otherwise be
        // divided by its own length.
        return m > maxLength && m > 0.0f ? Vector3(v.x / m * maxLength, v.y / m * maxLength, v.z / m * maxLength) : v;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float d = Dot(onNormal, onNormal);
        // With no usable direction the projection is zero, so ProjectOnPlane then returns v
        // unchanged.
        if (d < 1e-15f) return {};
        // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto
        // (2, 0, 0) gives s = 6 / 4 = 1.5 and the result (3, 0, 0).
        float s = Dot(v, onNormal) / d;
        return {onNormal.x * s, onNormal.y * s, onNormal.z * s};
    }
    // Removes the part along the normal and keeps the rest: (3, 4, 0) on the plane with normal (0,
    // 1, 0) leaves (3, 0, 0).
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    // Expects a unit normal, since its length is not divided out. Direction (1, -1, 0) against (0,
    // 1, 0) gives f = 2 and bounces to (1, 1, 0).
    static Vector3 Reflect(Vector3 dir, Vector3 normal) {
        float f = -2.0f * Dot(normal, dir);
        return {f * normal.x + dir.x, f * normal.y + dir.y, f * normal.z + dir.z};
    }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // Stops the division below when either vector is zero or the product of their lengths is
        // tiny.
        if (d < 1e-15f) return 0.0f;
        float c = Dot(from, to) / d;
        // Keeps rounding from handing acos a value outside its domain.
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        return std::acos(c) * 57.29578f;
    }
    // Angle in degrees, signed by the side of `axis` the rotation turns around.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        // Right to up is 90 about forward and -90 about back. When the cross product is zero or
        // perpendicular to the axis, the angle stays positive.
        return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
    }

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Tolerance is on the distance, not on each component; a NaN component makes vectors unequal,
    // even to themselves.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }

private:
    // b != b holds only for NaN, and then a is taken. A NaN in a fails the comparison, so b is
    // taken; only two NaNs give NaN.
    static constexpr float MinOf(float a, float b) { return (a < b || b != b) ? a : b; }
    static constexpr float MaxOf(float a, float b) { return (a > b || b != b) ? a : b; }
};

// Lets the scalar stand on the left; inline allows the definition in a header that several sources
// include.
inline Vector3 operator*(float s, Vector3 v) { return v * s; }
