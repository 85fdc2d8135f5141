// Matrix4x4.h -- 4x4 matrix, column-major (m[col * 4 + row]), for transforms and cameras.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    // Left-handed perspective looking down +z, clip z in [-1, 1] (OpenGL).
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;       // with the perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;    // affine part only
    Vector3 MultiplyVector(Vector3 v) const;
    // Inverse of a rigid transform with positive scale (rotation, translation, scale).
    Matrix4x4 InverseAffine() const;
};
