// Camera.h -- a view of the scene: projection, viewport, clearing, and screen/world conversions.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/render/Ray.h"

class RenderTexture;

// What the camera does to its viewport before drawing.
enum class CameraClearFlags {
    Skybox,       // the sky of RenderSettings
    SolidColor,   // backgroundColor
    Depth,        // keeps the colours of cameras drawn before, clears depth only
    Nothing,
};

// Camera space is left-handed: the camera looks down its +z (transform forward), +y is up,
// +x is right. The transform's scale does not affect the view.
//
// Screen points are in pixels with the origin at the bottom-left of the screen (or of the
// target texture), z the distance in world units in front of the camera along its forward.
// Viewport points are the same normalised to [0, 1] across the camera's own rect.
class Camera : public Component {
public:
    ~Camera() override;

    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Normalised part of the screen drawn into, origin bottom-left (a minimap uses a corner).
    Rect rect = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    // Cameras draw in increasing depth; later ones draw over earlier ones.
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 0.0f);
    bool orthographic = false;
    // Half the vertical size of the view in world units, when orthographic.
    float orthographicSize = 5.0f;
    // Null draws to the screen; otherwise into this image (pixel sizes come from it).
    std::shared_ptr<RenderTexture> targetTexture;
    // Bit i set: objects on layer i are drawn (and count for visibility if this is the main camera).
    int cullingMask = -1;

    // Width / height of the pixel rect unless SetAspect fixed it; 1 for an empty rect.
    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0.0f; }

    // `rect` scaled to the target: the target texture, or else the screen.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // The first enabled camera on an active object tagged "MainCamera" (in enable order), or null.
    static Camera* main();
    // Every enabled camera on an active object, in increasing depth (ties keep enable order).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    // Screen size in pixels. The window sets it whenever its drawable size changes (together with
    // the services' Screen); headless it stays 1280 x 720.
    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();

    // Camera space to clip space: x, y, z in [-1, 1] inside the view, near -> -1, far -> 1.
    Matrix4x4 projectionMatrix() const;
    // World to camera space (the inverse of position and rotation).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the screen point (orthographic: along the forward).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderList;

    // Half the view's width and height at distance 1 (perspective) or in world units (ortho).
    float HalfWidthAtUnit() const;
    float HalfHeightAtUnit() const;

    float aspect_ = 0.0f;   // 0: from the pixel rect
    int render_slot_ = -1;
};
