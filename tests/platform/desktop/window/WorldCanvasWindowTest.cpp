// WorldCanvasWindowTest.cpp -- a world-space canvas in the real window: hidden by the cube in front
// of it, over the cube behind it, and never drawn from behind the camera.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/core/Core.h"
#include "platform/desktop/DemoScene.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PixelImage.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "tests/platform/desktop/TestWindowOptions.h"

namespace {

const Color32 kYellow(255, 255, 0, 255);

// The demonstration scene and a yellow world panel of 6 x 1.2 world units.
struct PanelScene {
    Engine engine;
    GameObject* panel = nullptr;
    GameObject* back = nullptr;
    PanelScene() {
        engine.AddSystem(std::make_unique<InputSystem>());
        engine.AddSystem(std::make_unique<UISystem>());
        engine.scenes().Register(DemoScene::kName, [this](Scene& s) {
            DemoScene::Build(s);
            panel = s.CreateObject("panel");
            auto* c = panel->AddComponent<Canvas>();
            c->renderMode = RenderMode::WorldSpace;
            c->worldCanvasSize = Vector2(600.0f, 120.0f);
            c->worldUnitsPerCanvasUnit = 0.01f;
            back = s.CreateObject("back", &panel->transform());
            back->AddComponent<RectTransform>()->SetStretch();
            back->AddComponent<Image>()->color = Color(1, 1, 0, 1);
        });
        engine.LoadSceneNow(DemoScene::kName);
    }
    Rect PanelRect() const { return *UISystem::Find()->ScreenRectOf(*back); }
};

std::pair<int, int> PixelOf(Vector3 world, int height) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return {static_cast<int>(s.x), height - 1 - static_cast<int>(s.y)};
}

int CountYellow(const PixelImage& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) n += img.PixelAt(x, y) == kYellow ? 1 : 0;
    return n;
}

TEST(DesktopScreenshot, WorldCanvasHidesBehindNearerThingsAndCoversFartherOnes) {
    ASSERT_TRUE(DesktopWindow::DisplayAvailable()) << "run with SDL_VIDEODRIVER=offscreen";
    PanelScene scene;
    DesktopWindow window;
    ASSERT_TRUE(window.Open(TestWindowOptions(800, 450))) << window.error();

    // Four units behind the green cube: the cube hides the middle, the sides show between the cubes.
    scene.panel->transform().SetPosition(DemoScene::kGreenCube + Vector3(0, 0, 4));
    ASSERT_EQ(window.RunFrames(scene.engine, 3), 3);
    PixelImage behind = window.lastFrame();
    behind.WritePng((std::filesystem::temp_directory_path() / "blockwild-world-canvas-behind.png").string());
    const Rect far = scene.PanelRect();
    const auto [cx, cy] = PixelOf(DemoScene::kGreenCube, behind.height);
    EXPECT_NE(behind.PixelAt(cx, cy), kYellow) << "the green cube stands in front of the panel";
    EXPECT_GT(behind.PixelAt(cx, cy).g, 90);
    const int side_y = static_cast<int>(far.center().y);
    EXPECT_EQ(behind.PixelAt(static_cast<int>(far.x + far.width * 0.2f), side_y), kYellow) << "left, between the cubes";
    EXPECT_EQ(behind.PixelAt(static_cast<int>(far.x + far.width * 0.8f), side_y), kYellow) << "right, between the cubes";
    EXPECT_NE(behind.PixelAt(static_cast<int>(far.x) - 3, side_y), kYellow) << "nothing past its edge";

    // Three units from the camera, before the cube: over it, and larger.
    scene.panel->transform().SetPosition(DemoScene::kCameraPosition + Vector3(0, -0.5f, 3));
    ASSERT_EQ(window.RunFrames(scene.engine, 2), 2);
    const PixelImage front = window.lastFrame();
    const Rect near = scene.PanelRect();
    EXPECT_GT(near.width, far.width);
    EXPECT_EQ(front.PixelAt(static_cast<int>(near.center().x), static_cast<int>(near.center().y)), kYellow);

    // A camera drawn over the upper right quarter afterwards (a minimap): the panel stays out of
    // its viewport, whose depth is that camera's, and shows in the rest of the screen.
    GameObject* corner = scene.engine.scenes().active()->CreateObject("corner camera");
    corner->transform().SetPosition(Vector3(0, 30, 7));
    corner->transform().SetEulerAngles(Vector3(90, 0, 0));
    auto* overlay = corner->AddComponent<Camera>();
    overlay->rect = Rect(0.5f, 0.5f, 0.5f, 0.5f);
    overlay->depth = 1.0f;
    overlay->clearFlags = CameraClearFlags::SolidColor;
    overlay->backgroundColor = Color(0, 0, 0, 1);
    ASSERT_EQ(window.RunFrames(scene.engine, 2), 2);
    const PixelImage covered = window.lastFrame();
    const int qx = 400 + static_cast<int>((near.xMax() - 400.0f) * 0.5f);
    const int qy = 225 - static_cast<int>((225.0f - near.y) * 0.5f);
    ASSERT_GT(near.xMax(), 410.0f);
    ASSERT_LT(near.y, 215.0f);
    EXPECT_NE(covered.PixelAt(qx, qy), kYellow) << "not over the overlaid camera's view";
    EXPECT_EQ(covered.PixelAt(static_cast<int>(near.x) + 5, static_cast<int>(near.yMax()) - 5), kYellow)
        << "its lower left corner, outside that view";
    Component::Destroy(corner);

    // Behind the camera: drawn nowhere.
    scene.panel->transform().SetPosition(DemoScene::kCameraPosition + Vector3(0, 0, -3));
    ASSERT_EQ(window.RunFrames(scene.engine, 2), 2);
    EXPECT_EQ(CountYellow(window.lastFrame()), 0);
    EXPECT_GT(CountYellow(front), 1000);
    window.Quit();
}

}  // namespace
