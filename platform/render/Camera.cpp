// Camera.cpp -- projection, viewport mapping and the camera registry queries.
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderTexture.h"

namespace {
// Converts points between world, viewport and screen space, and answers queries over the cameras
// held by RenderList. World points go through camera space to the viewport and then to pixels, and
// the reverse methods undo those steps in the opposite order. The screen size here is shared by
// all cameras and gives the pixel rect of those without a target texture.
int g_screen_width = 1280;
int g_screen_height = 720;

// Keeps a division by a camera-space depth finite for points on the camera's plane.
float SafeDepth(float z) {
    // The sign is kept, so a point just behind the camera still projects as one behind it; exactly
    // 0 becomes +1e-6.
    if (std::fabs(z) >= 1e-6f) return z;
    return z < 0.0f ? -1e-6f : 1e-6f;
}
}  // namespace

// Repeats the removal done in OnDisable, so the registry is not left with a pointer to a destroyed
// camera.
Camera::~Camera() { RenderList::Remove(this); }

void Camera::OnEnable() { RenderList::Add(this); }
void Camera::OnDisable() { RenderList::Remove(this); }

void Camera::SetScreenSize(int width, int height) {
    g_screen_width = std::max(0, width);
    g_screen_height = std::max(0, height);
}
int Camera::screenWidth() { return g_screen_width; }
int Camera::screenHeight() { return g_screen_height; }

Camera* Camera::main() {
    for (Camera* c : RenderList::CameraSlots().items)
        if (c && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : RenderList::CameraSlots().items)
        if (c) out.push_back(c);
    // Null slots were dropped above because this comparison dereferences both pointers.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

int Camera::allCamerasCount() {
    const auto& s = RenderList::CameraSlots();
    return static_cast<int>(s.items.size() - s.holes);
}

Rect Camera::pixelRect() const {
    const float tw = static_cast<float>(targetTexture ? targetTexture->width() : g_screen_width);
    const float th = static_cast<float>(targetTexture ? targetTexture->height() : g_screen_height);
    // Both edges are clamped, not the width: x = -0.25 with width 0.5 gives 0 to 0.25, which is
    // 320 pixels of 1280.
    const float x0 = Mathf::Clamp01(rect.x), x1 = Mathf::Clamp01(rect.x + rect.width);
    const float y0 = Mathf::Clamp01(rect.y), y1 = Mathf::Clamp01(rect.y + rect.height);
    return Rect(x0 * tw, y0 * th, std::max(0.0f, x1 - x0) * tw, std::max(0.0f, y1 - y0) * th);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    const Rect r = pixelRect();
    return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

float Camera::HalfHeightAtUnit() const {
    // The perspective value grows with distance, so callers multiply it by z; a 60 degree view
    // gives tan(30) = 0.577. The orthographic value is used as it is.
    return orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
}

float Camera::HalfWidthAtUnit() const { return HalfHeightAtUnit() * aspect(); }

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    Matrix4x4 o;
    const float depthSpan = farClipPlane - nearClipPlane;
    o.at(0, 0) = 1.0f / HalfWidthAtUnit();
    o.at(1, 1) = 1.0f / HalfHeightAtUnit();
    // Maps near to -1 and far to 1: with planes 1 and 5 the scale is 0.5 and the offset -1.5, so z
    // = 1 gives -1 and z = 5 gives 1.
    o.at(2, 2) = 2.0f / depthSpan;
    o.at(2, 3) = -(farClipPlane + nearClipPlane) / depthSpan;
    return o;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Unit scale keeps camera-space z a distance in world units.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().InverseAffine(); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 c = worldToCameraMatrix().MultiplyPoint3x4(world);
    float nx, ny;
    if (orthographic) {
        nx = c.x / HalfWidthAtUnit();
        ny = c.y / HalfHeightAtUnit();
    } else {
        // With a 90 degree view and aspect 1, camera-space (1, 0, 2) gives nx = 1 / (2 * 1) = 0.5,
        // which is viewport x 0.75.
        const float z = SafeDepth(c.z);
        nx = c.x / (z * HalfWidthAtUnit());
        ny = c.y / (z * HalfHeightAtUnit());
    }
    // Returns the unadjusted depth, so a caller can tell from a negative z that the point lies
    // behind the camera.
    return {nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, c.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    // An empty pixel rect divides by 1 instead of 0, which keeps the result finite.
    const float w = r.width > 0.0f ? r.width : 1.0f, h = r.height > 0.0f ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f, z = viewport.z;
    Vector3 c;
    if (orthographic)
        c = Vector3(nx * HalfWidthAtUnit(), ny * HalfHeightAtUnit(), z);
    else
        c = Vector3(nx * HalfWidthAtUnit() * z, ny * HalfHeightAtUnit() * z, z);
    return cameraToWorldMatrix().MultiplyPoint3x4(c);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The near-plane point serves as the ray's origin and, in perspective, also fixes its
    // direction from the eye, so nearClipPlane must not be 0 there.
    const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    if (orthographic) return Ray(onNear, transform().forward());
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }
