// Matrix4x4.cpp -- matrix arithmetic.
#include "platform/math/Matrix4x4.h"

#include <cmath>

#include "platform/math/Mathf.h"

// Builds and applies matrices that act on column vectors, so in a * b the right operand takes
// effect first. TRS lays out scaled, rotated axes as columns with the translation last, and
// InverseAffine relies on just that layout to undo it. Points pick up the translation column,
// while vectors skip it.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Vector3 xa = r * Vector3(s.x, 0, 0), ya = r * Vector3(0, s.y, 0), za = r * Vector3(0, 0, s.z);
    Matrix4x4 o;
    o.m[0] = xa.x; o.m[1] = xa.y; o.m[2] = xa.z; o.m[3] = 0;
    o.m[4] = ya.x; o.m[5] = ya.y; o.m[6] = ya.z; o.m[7] = 0;
    o.m[8] = za.x; o.m[9] = za.y; o.m[10] = za.z; o.m[11] = 0;
    o.m[12] = t.x; o.m[13] = t.y; o.m[14] = t.z; o.m[15] = 1;
    return o;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 o;
    // A new matrix starts as identity; the 1 left at (3, 3) would otherwise be added to w.
    for (float& v : o.m) v = 0.0f;
    o.at(0, 0) = f / aspect;
    o.at(1, 1) = f;
    // This row and w = z map zNear to -1 and zFar to 1. With near 1 and far 3 the terms are 2 and
    // -3: z = 1 gives -1 / 1, z = 3 gives 3 / 3.
    o.at(2, 2) = (zFar + zNear) / (zFar - zNear);
    o.at(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    o.at(3, 2) = 1.0f;
    return o;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += at(rr, k) * o.at(k, c);
            r.at(rr, c) = s;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // Points level with the eye have w = 0 under Perspective; a tiny divisor avoids dividing by
    // zero.
    if (std::fabs(w) < 1e-12f) w = 1e-12f;
    return {x / w, y / w, z / w};
}

// Matches MultiplyPoint only when the bottom row is 0, 0, 0, 1, as TRS builds it.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::InverseAffine() const {
    // Columns are the scaled axes; invert as (R S)^-1 = S^-1 R^T.
    Matrix4x4 r;
    for (int c = 0; c < 3; ++c) {
        float len2 = at(0, c) * at(0, c) + at(1, c) * at(1, c) + at(2, c) * at(2, c);
        // Dividing by the squared length both transposes the unit axis and undoes its scale:
        // column (2, 0, 0) becomes row (0.5, 0, 0). An axis scaled to nothing gives a zero row
        // rather than infinity.
        float inv = len2 > 1e-20f ? 1.0f / len2 : 0.0f;
        for (int k = 0; k < 3; ++k) r.at(c, k) = at(k, c) * inv;
    }
    Vector3 t(at(0, 3), at(1, 3), at(2, 3));
    // Needs the finished 3x3 part, since the inverse translation is the old one taken back through
    // it and negated.
    Vector3 it = r.MultiplyVector(t);
    r.at(0, 3) = -it.x; r.at(1, 3) = -it.y; r.at(2, 3) = -it.z;
    r.at(3, 0) = 0; r.at(3, 1) = 0; r.at(3, 2) = 0; r.at(3, 3) = 1;
    return r;
}
