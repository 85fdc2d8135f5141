// GroundSeamsScreenshotTest.cpp -- closed stone scenes in a real window: no sky through the ground,
// and nothing but the stone tile on stone faces.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/platform/desktop/TestWindowOptions.h"
#include "platform/core/Core.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PixelImage.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "scenes/TerrainDemo.h"
#include "world/BlockCatalogue.h"
#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/ChunkSunLightComputer.h"
#include "world/ColumnMap.h"
#include "world/Map.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
// Columns on each side of the origin column that the fixtures may fill and mesh.
constexpr int kRadius = 5;

// Fills the map once, at the first frame, before any chunk is meshed.
class StoneFixture : public Component {
public:
    std::function<void(Map&)> fill;

    void Start() override {
        Map& map = *GetComponent<Map>();
        fill(map);
        TerrainDemo::MarkForMeshing(map, kRadius);
    }
};

// Magenta sky and no fog: a pixel of sky stands out anywhere, and stone keeps its greys.
bool IsSky(Color32 c) { return c.r > 200 && c.g < 60 && c.b > 200; }
// The stone tile is grey; light and the face factor scale its channels alike. A texel of another
// tile (the blue ice beside it in the atlas, the transparent black of an unused cell) is not.
bool IsStone(Color32 c) {
    return std::abs(c.r - c.g) <= 3 && std::abs(c.g - c.b) <= 3 && c.r >= 20;
}

struct Findings {
    int skyUnderGround = 0;   // sky below ground in its column: a hole in the surface
    int foreign = 0;          // ground pixels that are not stone
    int ground = 0;
};

// The scenes are height fields seen upright (or closed around the camera), so in every column the
// sky can only lie above the first ground pixel.
Findings Inspect(const PixelImage& shot) {
    Findings f;
    for (int x = 0; x < shot.width; ++x) {
        bool ground = false;
        for (int y = 0; y < shot.height; ++y) {
            const Color32 c = shot.PixelAt(x, y);
            if (IsSky(c)) {
                f.skyUnderGround += ground ? 1 : 0;
                continue;
            }
            ground = true;
            ++f.ground;
            f.foreign += IsStone(c) ? 0 : 1;
        }
    }
    return f;
}

struct Shots {
    PixelImage first;    // the chunks just meshed, each drawn on its own
    PixelImage merged;   // later, once the still chunks are merged into batches
};

Shots Shoot(const std::string& name, std::function<void(Map&)> fill, Vector3 eye, Vector3 target) {
    Shots shots;
    RenderSettings::Reset();
    RenderSettings::skyColor = Color(1.0f, 0.0f, 1.0f);
    RenderSettings::horizonColor = Color(1.0f, 0.0f, 1.0f);
    RenderSettings::fog = false;
    Engine engine;
    engine.scenes().Register(name, [&](Scene& scene) {
        scene.BeginBuild();
        BlockCatalogue::Default().FillBlockSet(*scene.CreateObject("Blocks")->AddComponent<BlockSet>());
        scene.EndBuild();
        GameObject* world = scene.CreateObject("Map");
        world->AddComponent<Map>();
        world->AddComponent<StoneFixture>()->fill = fill;
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition(eye);
        cam->transform().LookAt(target);
        cam->AddComponent<Camera>()->nearClipPlane = 0.1f;   // the player's
    });
    engine.LoadSceneNow(name);
    DesktopWindow window;
    EXPECT_TRUE(window.Open(TestWindowOptions(kWidth, kHeight))) << window.error();
    window.SetTouchControlsShown([] { return false; });
    // BLOCKWILD_SHOT_DIR keeps the pictures for a look.
    const char* keep = std::getenv("BLOCKWILD_SHOT_DIR");
    const std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path();
    auto take = [&](const std::string& suffix, long frames) {
        EXPECT_EQ(window.RunFrames(engine, frames), frames);
        const std::string path = (dir / ("blockwild-" + name + "-" + suffix + ".png")).string();
        EXPECT_TRUE(window.SaveScreenshot(path));
        PixelImage image = PixelImage::ReadPng(path);
        if (!keep) std::filesystem::remove(path);
        return image;
    };
    // Frame 1 fills and marks the chunks, frame 2 meshes them; still chunks join a batch after 8
    // frames unchanged.
    shots.first = take("first", 4);
    shots.merged = take("merged", 16);
    EXPECT_GT(window.renderStats().batches, 0) << "the chunks were never merged";
    window.Quit();
    RenderSettings::Reset();
    return shots;
}

void ExpectSolidStone(const Shots& shots, int minimumGround) {
    for (const PixelImage* shot : {&shots.first, &shots.merged}) {
        ASSERT_EQ(shot->width, kWidth);
        ASSERT_EQ(shot->height, kHeight);
        const Findings f = Inspect(*shot);
        const char* which = shot == &shots.first ? "first" : "merged";
        EXPECT_GE(f.ground, minimumGround) << which << ": the stone is not in view";
        EXPECT_EQ(f.skyUnderGround, 0) << which << ": sky shows through the ground";
        EXPECT_EQ(f.foreign, 0) << which << ": texels of other atlas tiles show on stone";
    }
}

TEST(GroundSeams, InsideAStoneBoxOnlyStoneIsSeen) {
    ASSERT_TRUE(DesktopWindow::DisplayAvailable()) << "run with SDL_VIDEODRIVER=offscreen";
    // Walls one cell thick around the cells -6..6 (x, z) and 12..22 (y): the box spans the chunk
    // borders at x = 0, z = 0 and y = 16. Its inside is lit evenly by hand, so that every stone
    // texel shows bright.
    auto fill = [](Map& map) {
        Block* stone = map.GetBlockSet()->GetBlock("Stone");
        for (int x = -7; x <= 7; ++x)
            for (int y = 11; y <= 23; ++y)
                for (int z = -7; z <= 7; ++z) {
                    const bool wall = x == -7 || x == 7 || y == 11 || y == 23 || z == -7 || z == 7;
                    if (wall) map.SetBlock(stone, x, y, z);
                    else map.GetLightmap().SetLight(15, Vector3i(x, y, z));
                }
    };
    // From near one corner toward the far one, so that the walls are seen from steep to grazing.
    const Shots shots = Shoot("stone-box", fill, Vector3(-5.2f, 13.1f, -5.4f), Vector3(6.5f, 20.0f, 6.5f));
    ExpectSolidStone(shots, kWidth * kHeight);
}

TEST(GroundSeams, AlongAStoneSlopeAcrossChunkBordersOnlyStoneIsSeen) {
    ASSERT_TRUE(DesktopWindow::DisplayAvailable()) << "run with SDL_VIDEODRIVER=offscreen";
    // A stair slope rising toward +z and, more gently, toward +x, so that its step edges run at
    // an angle across the view and over the chunk borders; sunlit like generated terrain.
    auto height = [](int x, int z) { return 20 + (2 * z + x) / 4; };
    auto fill = [height](Map& map) {
        Block* stone = map.GetBlockSet()->GetBlock("Stone");
        const int lo = -kRadius * Chunk::SIZE_X, hi = (kRadius + 1) * Chunk::SIZE_X - 1;
        for (int x = lo; x <= hi; ++x)
            for (int z = lo; z <= hi; ++z)
                for (int y = 1; y <= height(x, z); ++y) map.SetBlock(stone, x, y, z);
        ColumnMap columns;
        for (int cz = -kRadius; cz <= kRadius; ++cz)
            for (int cx = -kRadius; cx <= kRadius; ++cx) {
                columns.SetBuilt(cx, cz);
                ChunkSunLightComputer::ComputeRays(map, cx, cz);
                ChunkSunLightComputer::Scatter(map, columns, cx, cz);
            }
    };
    // Two cells above the steps, looking up the slope: the sky shows only above its far edge.
    const Vector3 eye(2.3f, static_cast<float>(height(2, -30)) + 2.6f, -30.4f);
    const Shots shots = Shoot("stone-slope", fill, eye, eye + Vector3(0.15f, 0.1f, 1.0f));
    ExpectSolidStone(shots, kWidth * kHeight / 3);
}

}  // namespace
