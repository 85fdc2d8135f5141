// Frustum.cpp -- view-volume planes from a camera and the box test.
#include "platform/render/Frustum.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

Frustum Frustum::FromCamera(const Camera& camera) {
    const Transform& t = camera.transform();
    const Vector3 pos = t.position();
    const Quaternion rot = t.rotation();
    const float n = camera.nearClipPlane, f = camera.farClipPlane;

    // Inner normals and one point of each plane, in camera space.
    Vector3 normals[6];
    Vector3 points[6];
    if (camera.orthographic) {
        const float hh = camera.orthographicSize, hw = hh * camera.aspect();
        normals[Left] = {1, 0, 0};   points[Left] = {-hw, 0, 0};
        normals[Right] = {-1, 0, 0}; points[Right] = {hw, 0, 0};
        normals[Bottom] = {0, 1, 0}; points[Bottom] = {0, -hh, 0};
        normals[Top] = {0, -1, 0};   points[Top] = {0, hh, 0};
    } else {
        const float hy = std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f), hx = hy * camera.aspect();
        // The side planes pass through the eye and contain the edge directions (+-hx, 0, 1) and
        // (0, +-hy, 1).
        normals[Left] = Vector3(1, 0, hx).normalized();
        normals[Right] = Vector3(-1, 0, hx).normalized();
        normals[Bottom] = Vector3(0, 1, hy).normalized();
        normals[Top] = Vector3(0, -1, hy).normalized();
        for (int i = Left; i <= Top; ++i) points[i] = Vector3::zero();
    }
    normals[Near] = {0, 0, 1};  points[Near] = {0, 0, n};
    normals[Far] = {0, 0, -1};  points[Far] = {0, 0, f};

    Frustum out;
    for (int i = 0; i < 6; ++i) {
        const Vector3 nw = rot * normals[i];
        const Vector3 pw = pos + rot * points[i];
        out.planes_[static_cast<size_t>(i)] = Plane{nw, -Vector3::Dot(nw, pw)};
    }
    return out;
}

bool Frustum::Intersects(const Bounds& box) const {
    const Vector3 c = box.center, e = box.extents;
    for (const Plane& p : planes_) {
        // The box corner furthest along the plane's normal is still behind it: all outside.
        const float reach = std::fabs(p.normal.x) * e.x + std::fabs(p.normal.y) * e.y + std::fabs(p.normal.z) * e.z;
        if (p.GetDistanceToPoint(c) + reach < 0.0f) return false;
    }
    return true;
}

bool Frustum::Contains(Vector3 point) const {
    for (const Plane& p : planes_)
        if (p.GetDistanceToPoint(point) < 0.0f) return false;
    return true;
}
