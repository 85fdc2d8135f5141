// Minimap.cpp -- the minimap's camera, its marker arrow painted in code, and the skinned body.
#include "scenes/Minimap.h"

#include <algorithm>
#include <memory>

#include "platform/core/Core.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Texture2D.h"
#include "scenes/SkinAssets.h"
#include "ui/MapCamera.h"

namespace {

// An arrow pointing up the texture (the player's forward once laid flat), on a clear ground.
std::shared_ptr<Texture2D> PaintArrow() {
    constexpr int kSize = 32;
    auto t = std::make_shared<Texture2D>(kSize, kSize);
    t->name = "Player Marker";
    const Color32 fill(230, 40, 40, 255), edge(255, 255, 255, 255);
    for (int y = 2; y < kSize - 2; ++y) {
        // Half width grows from the tip (top) to the base.
        const int half = (kSize - 2 - y) * 12 / (kSize - 4);
        // The arrow is centred between columns 15 and 16. At half 12 it fills 4 to 27 with edges
        // at 3 and 28, inside the 32 columns. At half 0 the loop draws nothing and the two edge
        // pixels form a white tip.
        for (int x = 16 - half; x <= 15 + half; ++x) t->SetPixel32(x, y, fill);
        t->SetPixel32(16 - half - 1, y, edge);
        t->SetPixel32(16 + half, y, edge);
    }
    // Pixel writes reach the graphics card only with this call.
    t->Apply();
    return t;
}

}  // namespace

Minimap Minimap::Build(Scene& scene, GameObject& player, Camera& playerCamera) {
    Minimap m;
    // Clears just the bit of layer 8 and keeps the player camera's other layers.
    playerCamera.cullingMask &= ~(1 << kLayer);

    m.marker = scene.CreateObject("Player Marker", &player.transform());
    m.marker->layer = kLayer;
    m.marker->transform().SetLocalPosition(Vector3(0.0f, kMarkerHeight, 0.0f));
    // Lays the quad flat, facing up. As a child of the player it turns with the body, so the arrow
    // shows the heading.
    m.marker->transform().SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    m.marker->transform().SetLocalScale(Vector3(4.0f, 4.0f, 4.0f));
    m.marker->AddComponent<MeshFilter>()->mesh = Primitives::Quad();
    auto arrow = Material::Create(ShaderKind::Unlit, BlendMode::Cutout);
    arrow->mainTexture = PaintArrow();
    m.marker->AddComponent<MeshRenderer>()->SetMaterial(arrow);

    m.body = scene.CreateObject("Body", &player.transform());
    m.body->layer = kLayer;
    // Half of the 1.8 height, so that the cube stands on the player's feet.
    m.body->transform().SetLocalPosition(Vector3(0.0f, 0.9f, 0.0f));
    m.body->transform().SetLocalScale(Vector3(0.8f, 1.8f, 0.5f));
    m.body->AddComponent<MeshFilter>()->mesh = Primitives::Cube();
    m.body->AddComponent<MeshRenderer>()->SetMaterial(SkinAssets::PlayerMaterial());

    m.camera = scene.CreateObject("Map Camera");
    // Not a child of the player, so the view looks straight down and does not turn with the body.
    m.camera->transform().SetEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    Camera* cam = m.camera->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = kViewHalfSize;
    cam->nearClipPlane = 0.3f;
    cam->farClipPlane = 160.0f;
    // Cameras draw in order of depth, so the map comes after any camera with a lower value.
    cam->depth = 1.0f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.10f, 0.14f, 0.20f, 1.0f);
    m.camera->AddComponent<MinimapViewport>();
    Rigidbody* body = m.camera->AddComponent<Rigidbody>();
    // Gravity would pull the camera down out of its place.
    body->useGravity = false;
    m.map = m.camera->AddComponent<MapCamera>();
    m.map->image_player = m.marker;
    return m;
}

// Worked out again each frame, so the map follows a change of window size.
void MinimapViewport::LateUpdate() {
    Camera* cam = GetComponent<Camera>();
    const float w = static_cast<float>(Camera::screenWidth());
    const float h = static_cast<float>(Camera::screenHeight());
    // A window without area would make the divisions below divide by zero.
    if (!cam || w <= 0.0f || h <= 0.0f) return;
    // On a 1920 by 1080 screen the side is 324 pixels, giving a rect at about (0.823, 0.685) of
    // size 0.169 by 0.3: unequal fractions, but a square in pixels.
    const float px = std::min(w, h) * side;
    cam->rect = Rect((w - px - margin) / w, (h - px - margin) / h, px / w, px / h);
}
