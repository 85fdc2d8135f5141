// WorldMatrix.cpp -- closed-form transform matrices.
#include "platform/render/WorldMatrix.h"

#include "platform/core/Transform.h"

namespace WorldMatrix {

// Scale applies first, then rotation, then position. Storage is by column, m[column * 4 + row].
// The formulas expect a unit quaternion and do not normalise it. For a quarter turn about z, zz
// and wz are both 0.5, so the x axis becomes (0, 1, 0) times s.x.
Matrix4x4 Local(const Transform& t) {
    const Quaternion q = t.localRotation();
    const Vector3 s = t.localScale(), p = t.localPosition();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 m;
    // Columns: the rotated, scaled axes, then the position.
    m.m[0] = (1 - 2 * (yy + zz)) * s.x; m.m[1] = 2 * (xy + wz) * s.x;       m.m[2] = 2 * (xz - wy) * s.x;       m.m[3] = 0;
    m.m[4] = 2 * (xy - wz) * s.y;       m.m[5] = (1 - 2 * (xx + zz)) * s.y; m.m[6] = 2 * (yz + wx) * s.y;       m.m[7] = 0;
    m.m[8] = 2 * (xz + wy) * s.z;       m.m[9] = 2 * (yz - wx) * s.z;       m.m[10] = (1 - 2 * (xx + yy)) * s.z; m.m[11] = 0;
    m.m[12] = p.x; m.m[13] = p.y; m.m[14] = p.z; m.m[15] = 1;
    return m;
}

Matrix4x4 MultiplyAffine(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        const float b0 = b.m[c * 4], b1 = b.m[c * 4 + 1], b2 = b.m[c * 4 + 2];
        // Only the last column is a position, so only it picks up the translation of a; b's bottom
        // row is never read.
        const float w = c == 3 ? 1.0f : 0.0f;
        for (int row = 0; row < 3; ++row)
            r.m[c * 4 + row] = a.m[row] * b0 + a.m[4 + row] * b1 + a.m[8 + row] * b2 + a.m[12 + row] * w;
        r.m[c * 4 + 3] = w;
    }
    return r;
}

Matrix4x4 Of(const Transform& t) {
    Matrix4x4 m = Local(t);
    // Parents multiply on the left, nearest first, so each step carries m one space further out. A
    // root keeps its local matrix.
    for (const Transform* p = t.parent(); p; p = p->parent()) m = MultiplyAffine(Local(*p), m);
    return m;
}

}  // namespace WorldMatrix
