// DemoScene.h -- a small scene that shows the renderer at work: coloured cubes, a camera, a sky.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class Scene;

// A camera over a ground plane looks at three lit cubes (red, green, blue), a yellow cube
// parented to the green one, a pixel-art textured cube, a cube shaded by block light carried in
// its vertex colours, a sprite and a particle fountain, under the sky gradient. Optionally a
// wall of `fieldMeshes` more cubes, each with its own 24-vertex mesh, stands behind them (the
// frame-rate measure). Everything is placed in code; the particles are seeded, so that two
// builds look the same.
class DemoScene {
public:
    static constexpr const char* kName = "desktop-demo";

    // Centres of the three coloured cubes and the camera they are seen from.
    static constexpr Vector3 kRedCube{-2.4f, 1.0f, 7.0f};
    static constexpr Vector3 kGreenCube{0.0f, 1.0f, 7.0f};
    static constexpr Vector3 kBlueCube{2.4f, 1.0f, 7.0f};
    static constexpr Vector3 kCameraPosition{0.0f, 2.6f, 0.0f};
    static constexpr Vector3 kCameraTarget{0.0f, 1.2f, 7.0f};

    static void Build(Scene& scene, int fieldMeshes = 0);
};
