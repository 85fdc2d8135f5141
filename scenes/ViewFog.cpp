// ViewFog.cpp -- fog distances from the far plane.
#include "scenes/ViewFog.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"

// Copies the far plane into the fog limits every frame: a far plane of 200 gives fog from 110 to
// 200.
void ViewFog::LateUpdate() {
    const Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    RenderSettings::fogEndDistance = camera->farClipPlane;
    RenderSettings::fogStartDistance = camera->farClipPlane * startFraction;
}
