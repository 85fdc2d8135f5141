// Quaternion.cpp -- rotation arithmetic.
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

// Builds rotations from angles, axes and directions, blends between them, and turns them back into
// angles or applies them to vectors. Products apply the right factor first. Most results pass
// through normalized(), because the angle, blend and vector formulas hold only for unit
// quaternions. Degenerate input such as a zero axis or zero direction falls back to identity
// instead of producing NaN.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) * AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    // A quaternion stores half the turn: 180 degrees about y gives (0, 1, 0, 0) up to rounding.
    float half = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// Expects unit, mutually perpendicular axes. The branches derive the same rotation but start from
// a different component, chosen to be large, so the divisor s never comes near zero.
static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 fwd) {
    // Columns of the rotation matrix are right, up, forward.
    float m00 = right.x, m01 = up.x, m02 = fwd.x;
    float m10 = right.y, m11 = up.y, m12 = fwd.y;
    float m20 = right.z, m21 = up.z, m22 = fwd.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        // s is four times w: for identity the trace is 3, s is 4 and w is 1.
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    if (forward.magnitude() < 1e-5f) return identity();
    Vector3 f = forward.normalized();
    Vector3 r = Vector3::Cross(up, f);
    // The cross product vanishes when `up` and forward are parallel, which leaves no right axis to
    // normalise.
    if (r.magnitude() < 1e-5f) {
        // Looking straight along `up`: any right works; keep it stable.
        r = Vector3::Cross(std::fabs(f.y) < 0.999f ? Vector3::up() : Vector3::forward(), f);
        if (r.magnitude() < 1e-5f) r = Vector3::right();
    }
    r = r.normalized();
    // Recomputed from f and r, so the `up` passed in is only a hint and need not be perpendicular
    // to forward. f and r are perpendicular unit vectors, so u already has length 1.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    if (d > 1.0f - 1e-6f) return identity();
    // Opposite directions have a zero cross product and so no axis of their own; any axis
    // perpendicular to a serves for the half turn.
    if (d < -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // When a itself lies along x, the first cross product is zero, so y is used instead.
        if (axis.magnitude() < 1e-5f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and d is cos of the angle, so (c, 1 + d) points the same
    // way as the half-angle quaternion; normalising finishes it without trigonometry.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. The dot is the
    // cosine of half the angle, hence the doubling below.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Angles under about 0.16 degrees read as exactly 0, which RotateTowards takes as arrived.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Flipping b when the dot is negative takes the shorter way round.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    Quaternion r{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                 a.w + (b.w * sign - a.w) * t};
    return r.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(theta) is close to zero and the division loses precision;
    // Lerp is practically the same there.
    if (d > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(std::min(d, 1.0f));
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb).normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit is clamped to 0 by Slerp
    // and does not turn away.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-5f) return identity();
    return {x / m, y / m, z / m, w / m};
}

static float Wrap360(float deg) {
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 on the next line.
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // A tiny negative value plus 360 can round to exactly 360; this keeps the result in [0, 360).
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz, so m12 = -sin(x).
    Quaternion q = normalized();
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    // asin covers only -90 to 90, so the angles may differ from those given to Euler() while
    // meaning the same rotation: (100, 0, 0) comes back as about (80, 180, 180).
    float ex = std::asin(sx);
    float ey, ez;
    // Near x = 90 or -90 the atan2 inputs shrink towards zero, and y and z turn about the same
    // line, so only their combination can be recovered.
    if (std::fabs(sx) < 0.99999f) {
        float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: put all the turn into y.
        float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

// Assumes a unit quaternion; it is not normalised here, and another length would distort the
// vector.
Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q(x, y, z);
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}
