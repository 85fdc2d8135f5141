// RenderSettings.cpp -- fog falloff and defaults.
#include "platform/render/RenderSettings.h"

#include <cmath>

#include "platform/math/Mathf.h"

// Turns a distance into a visibility factor using the shared static settings, and restores those
// settings to fixed starting values. The settings are read on each call, so a change counts from
// the next one.
float RenderSettings::FogVisibility(float distance) {
    if (!fog) return 1.0f;
    distance = distance < 0.0f ? 0.0f : distance;
    switch (fogMode) {
        case FogMode::Linear: {
            const float span = fogEndDistance - fogStartDistance;
            // An empty or reversed range cannot be divided by, so it becomes a hard edge at
            // fogStartDistance.
            if (span <= 0.0f) return distance < fogStartDistance ? 1.0f : 0.0f;
            // With a range of 0 to 300, distance 75 gives 225 / 300 = 0.75.
            return Mathf::Clamp01((fogEndDistance - distance) / span);
        }
        case FogMode::Exponential: return Mathf::Clamp01(std::exp(-fogDensity * distance));
        case FogMode::ExponentialSquared: {
            const float k = fogDensity * distance;
            return Mathf::Clamp01(std::exp(-k * k));
        }
    }
    return 1.0f;
}

void RenderSettings::Reset() {
    // These values repeat the header's initialisers; change both together.
    skyColor = Color(0.50f, 0.72f, 0.95f, 1.0f);
    horizonColor = Color(0.78f, 0.88f, 0.98f, 1.0f);
    fog = false;
    fogColor = Color(0.78f, 0.88f, 0.98f, 1.0f);
    fogMode = FogMode::Linear;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    fogDensity = 0.01f;
    ambientLight = Color(0.4f, 0.4f, 0.4f, 1.0f);
    sunDirection = Vector3(-0.3f, -1.0f, 0.45f);
    sunColor = Color(1.0f, 0.96f, 0.88f, 1.0f);
    shadows = true;
}
