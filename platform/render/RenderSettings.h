// RenderSettings.h -- scene-wide look: sky, fog, ambient and sun light, shadows on or off.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Read by the window every frame; scenes set them when they load.
struct RenderSettings {
    // Cameras clearing to the sky fill with a vertical blend from horizonColor up to skyColor.
    static inline Color skyColor = Color(0.50f, 0.72f, 0.95f, 1.0f);
    static inline Color horizonColor = Color(0.78f, 0.88f, 0.98f, 1.0f);

    static inline bool fog = false;
    static inline Color fogColor = Color(0.78f, 0.88f, 0.98f, 1.0f);
    static inline FogMode fogMode = FogMode::Linear;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    static inline float fogDensity = 0.01f;

    static inline Color ambientLight = Color(0.4f, 0.4f, 0.4f, 1.0f);
    // Direction the sunlight travels (from the sun toward the ground), normalised on use.
    static inline Vector3 sunDirection = Vector3(-0.3f, -1.0f, 0.45f);
    static inline Color sunColor = Color(1.0f, 0.96f, 0.88f, 1.0f);

    // Shadows drawn at all (the player's shadows setting); renderers choose per object.
    static inline bool shadows = true;

    // How much of a surface at `distance` shows through the fog: 1 clear, 0 all fog colour.
    // Always 1 with fog off.
    static float FogVisibility(float distance);
    // Back to the values above.
    static void Reset();
};
