// DesktopWindowTest.cpp -- the real window: a screenshot of the demonstration scene, and a
// scripted run of a few hundred frames that ends by closing the window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/platform/desktop/TestWindowOptions.h"
#include "platform/core/Core.h"
#include "platform/desktop/DemoScene.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PixelImage.h"
#include "platform/desktop/TouchControls.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/desktop/AdvertCardView.h"
#include "platform/services/Adverts.h"
#include "platform/services/AdvertsSystem.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 450;

// An engine with input and UI systems and the demonstration scene, plus a magenta widget in the
// top-left corner of a constant-pixel canvas.
struct DemoEngine {
    Engine engine;
    DemoEngine() {
        engine.AddSystem(std::make_unique<InputSystem>());
        engine.AddSystem(std::make_unique<UISystem>());
        engine.scenes().Register(DemoScene::kName, [](Scene& s) {
            DemoScene::Build(s);
            GameObject* canvas = s.CreateObject("canvas");
            canvas->AddComponent<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
            GameObject* badge = s.CreateObject("badge", &canvas->transform());
            badge->AddComponent<RectTransform>()->SetAnchored({0, 1}, {10, -10}, {60, 40});
            badge->AddComponent<Image>()->color = Color(1, 0, 1, 1);
        });
        engine.LoadSceneNow(DemoScene::kName);
    }
};

WindowOptions SmallWindow() { return TestWindowOptions(kWidth, kHeight); }

// The pixel where `world` shows, top-left origin.
std::pair<int, int> PixelOf(Vector3 world, const PixelImage& img) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return {static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y)};
}

enum class Dominant { Red, Green, Blue };

// The channel that stands out, by a clear margin, over a 5 x 5 patch around (x, y).
bool Shows(const PixelImage& img, std::pair<int, int> at, Dominant d) {
    int hits = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const Color32 c = img.PixelAt(at.first + dx, at.second + dy);
            const int r = c.r, g = c.g, b = c.b;
            const bool ok = d == Dominant::Red ? (r > 90 && r > g + 60 && r > b + 60)
                            : d == Dominant::Green ? (g > 90 && g > r + 60 && g > b + 60)
                                                   : (b > 90 && b > r + 60 && b > g + 60);
            hits += ok ? 1 : 0;
        }
    return hits >= 20;
}

TEST(DesktopScreenshot, DemoSceneShowsItsColoursWhereTheObjectsAre) {
    ASSERT_TRUE(DesktopWindow::DisplayAvailable()) << "run with SDL_VIDEODRIVER=offscreen";
    DemoEngine demo;
    DesktopWindow window;
    ASSERT_TRUE(window.Open(SmallWindow())) << window.error();
    ASSERT_EQ(window.RunFrames(demo.engine, 5), 5);
    const std::string path = (std::filesystem::temp_directory_path() / "blockwild-demo-shot.png").string();
    ASSERT_TRUE(window.SaveScreenshot(path));
    const PixelImage shot = PixelImage::ReadPng(path);
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);

    // Not blank: a scene of lit cubes, sky and ground has hundreds of distinct colours.
    std::set<uint32_t> colours;
    for (int y = 0; y < shot.height; y += 3)
        for (int x = 0; x < shot.width; x += 3) {
            const Color32 c = shot.PixelAt(x, y);
            colours.insert((uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b);
        }
    EXPECT_GT(colours.size(), 100u);

    EXPECT_TRUE(Shows(shot, PixelOf(DemoScene::kRedCube, shot), Dominant::Red));
    EXPECT_TRUE(Shows(shot, PixelOf(DemoScene::kGreenCube, shot), Dominant::Green));
    EXPECT_TRUE(Shows(shot, PixelOf(DemoScene::kBlueCube, shot), Dominant::Blue));
    // The top row looks up into the sky: bluish and bright.
    const Color32 sky = shot.PixelAt(kWidth / 2, 2);
    EXPECT_GT(sky.b, 180);
    EXPECT_GT(sky.b, sky.r);
    // The widget rectangle (10, 10)-(70, 50) is drawn in its colour; outside it the sky is not.
    EXPECT_EQ(shot.PixelAt(40, 30), Color32(255, 0, 255, 255));
    EXPECT_NE(shot.PixelAt(90, 30), Color32(255, 0, 255, 255));

    // A static scene uploads its meshes once: none in later frames.
    EXPECT_EQ(window.renderStats().meshUploads, 0);
    EXPECT_GE(window.renderStats().drawCalls, 9);   // sky, ground, six cubes, sprite, particles
    window.Quit();
}

// Draws through the immediate-mode GUI every frame: a box and a solid blue texture.
class GuiProbe : public Component {
public:
    std::shared_ptr<Texture2D> blue = [] {
        auto t = std::make_shared<Texture2D>(2, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) t->SetPixel32(x, y, Color32(0, 0, 255));
        t->Apply();
        return t;
    }();
    void OnGUI() override {
        GUI::Box(Rect(400, 100, 200, 100), "Box");
        GUI::DrawTexture(Rect(650, 100, 50, 50), blue);
    }
};

TEST(DesktopScreenshot, WidgetsAndGuiCommandsAreDrawnAtTheirRectangles) {
    ASSERT_TRUE(DesktopWindow::DisplayAvailable()) << "run with SDL_VIDEODRIVER=offscreen";
    DemoEngine demo;
    Scene& scene = *demo.engine.scenes().active();
    GameObject* canvas = scene.CreateObject("hud");
    canvas->AddComponent<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
    GameObject* bar = scene.CreateObject("hp", &canvas->transform());
    // 200 x 20 pixels with its top-left corner at GUI (100, 100).
    bar->AddComponent<RectTransform>()->SetAnchored({0, 1}, {100, -100}, {200, 20});
    auto* hp = bar->AddComponent<ProgressBar>();
    hp->fillColor = Color(1, 0, 0, 1);
    hp->backgroundColor = Color(0, 0, 0, 1);
    hp->Set(-5.0f, 100.0f);   // a killing hit: drawn empty, never outside the bar
    scene.CreateObject("gui")->AddComponent<GuiProbe>();

    DesktopWindow window;
    WindowOptions options = SmallWindow();
    options.showFps = true;
    ASSERT_TRUE(window.Open(options)) << window.error();
    ASSERT_EQ(window.RunFrames(demo.engine, 3), 3);
    PixelImage empty_bar = window.lastFrame();
    hp->Set(25.0f, 100.0f);
    ASSERT_EQ(window.RunFrames(demo.engine, 2), 2);
    const PixelImage& shot = window.lastFrame();
    shot.WritePng((std::filesystem::temp_directory_path() / "blockwild-widgets-shot.png").string());

    EXPECT_EQ(empty_bar.PixelAt(105, 110), Color32(0, 0, 0, 255));   // nothing filled at -5
    EXPECT_EQ(shot.PixelAt(140, 110), Color32(255, 0, 0, 255));      // a quarter filled: to x = 150
    EXPECT_EQ(shot.PixelAt(160, 110), Color32(0, 0, 0, 255));        // the rest is the background
    EXPECT_NE(shot.PixelAt(100 + 200 + 5, 110), Color32(0, 0, 0, 255));   // nothing past its end
    EXPECT_EQ(shot.PixelAt(675, 125), Color32(0, 0, 255, 255));      // the texture
    // The box darkens the sky behind it.
    const Color32 box = shot.PixelAt(410, 190), sky = shot.PixelAt(410, 90);
    EXPECT_LT(box.r + box.g + box.b, (sky.r + sky.g + sky.b) / 2);
    window.Quit();
}

TEST(DesktopScreenshot, AdvertCardCoversTheGameAndItsCloseButtonCloses) {
    ASSERT_TRUE(DesktopWindow::DisplayAvailable()) << "run with SDL_VIDEODRIVER=offscreen";
    DemoEngine demo;
    auto* adverts = demo.engine.AddSystem(std::make_unique<AdvertsSystem>());
    DesktopWindow window;
    ASSERT_TRUE(window.Open(SmallWindow())) << window.error();
    ASSERT_TRUE(Adverts::Initialize(std::string(48, 'a'), AdKind::Interstitial));
    window.RunFrames(demo.engine, 3);   // loads in the frame after initialising
    ASSERT_TRUE(Adverts::IsLoaded(AdKind::Interstitial));
    ASSERT_TRUE(Adverts::Show(AdKind::Interstitial));
    window.RunFrames(demo.engine, 2);
    ASSERT_TRUE(adverts->card().visible);
    window.SaveScreenshot((std::filesystem::temp_directory_path() / "blockwild-advert-shot.png").string());
    // The card hides the scene: where the green cube was, the card's dark colours show.
    const Color32 c = window.lastFrame().PixelAt(kWidth / 2, kHeight / 2 + 40);
    EXPECT_LT(c.g, 60);
    EXPECT_GT(c.b, c.g);

    const AdvertCardView::Layout layout = AdvertCardView::LayoutFor(Vector2(kWidth, kHeight));
    bool pushed = false;
    window.SetBeforeFrame([&](long) {
        if (pushed) return;
        pushed = true;
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(layout.close.center().x);
        e.button.y = static_cast<int>(layout.close.center().y);
        SDL_PushEvent(&e);
    });
    window.RunFrames(demo.engine, 3);   // the close is answered at the start of the next frame
    EXPECT_FALSE(adverts->card().visible);
    window.Quit();
}

// Records what the game would read, frame by frame.
struct Seen {
    float max_vertical = 0.0f;
    float max_horizontal = 0.0f;
    float mouse_x = 0.0f;
    bool jump_down = false;
    bool action_key = false;
    bool mouse_button = false;
    int touches_began = 0;
    std::vector<std::string> app;
};
Seen g_seen;

class InputProbe : public Component {
public:
    void Update() override {
        g_seen.max_vertical = std::max(g_seen.max_vertical, Input::GetAxis("Vertical"));
        g_seen.max_horizontal = std::max(g_seen.max_horizontal, Input::GetAxis("Horizontal"));
        g_seen.mouse_x += Input::GetAxis("Mouse X");
        g_seen.jump_down |= Input::GetButtonDown("Jump");
        g_seen.action_key |= Input::GetKey(KeyCode::Slash);
        g_seen.mouse_button |= Input::GetMouseButtonDown(0);
        for (int i = 0; i < Input::touchCount(); ++i)
            if (Input::GetTouch(i).phase == TouchPhase::Began) ++g_seen.touches_began;
    }
    void OnApplicationPause(bool paused) override { g_seen.app.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { g_seen.app.push_back("quit"); }
};

SDL_Event Key(Uint32 type, SDL_Scancode sc) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event MouseButton(Uint32 type, Uint8 button, Vector2 p) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(p.y);
    return e;
}

SDL_Event Finger(Uint32 type, Vector2 p) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 5;
    e.tfinger.x = p.x / kWidth;
    e.tfinger.y = p.y / kHeight;
    return e;
}

SDL_Event WindowEvent(DesktopWindow& w, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w.sdlWindow());
    e.window.event = what;
    return e;
}

TEST(DesktopScriptedRun, InputReachesTheGameAndClosingEndsTheRun) {
    ASSERT_TRUE(DesktopWindow::DisplayAvailable()) << "run under xvfb-run or with SDL_VIDEODRIVER=offscreen";
    g_seen = Seen{};
    DemoEngine demo;
    demo.engine.scenes().active()->CreateObject("probe")->AddComponent<InputProbe>();
    DesktopWindow window;
    WindowOptions options = SmallWindow();
    options.showFps = true;
    ASSERT_TRUE(window.Open(options)) << window.error();
    const TouchControls::Layout layout = window.input().touchControls().layout();
    bool fullscreen_seen = false;
    window.SetBeforeFrame([&](long frame) {
        std::vector<SDL_Event> events;
        switch (frame) {
            case 10: events.push_back(Key(SDL_KEYDOWN, SDL_SCANCODE_W)); break;
            case 20: events.push_back(Key(SDL_KEYUP, SDL_SCANCODE_W)); break;
            case 30: events.push_back(Key(SDL_KEYDOWN, SDL_SCANCODE_F)); break;   // the action key
            case 31: events.push_back(Key(SDL_KEYUP, SDL_SCANCODE_F)); break;
            case 40: events.push_back(Finger(SDL_FINGERDOWN, layout.jump.center)); break;
            case 41: events.push_back(Finger(SDL_FINGERUP, layout.jump.center)); break;
            case 50: {
                // A finger on the joystick, dragged to its right edge.
                events.push_back(Finger(SDL_FINGERDOWN, layout.joystick.center));
                Vector2 right = layout.joystick.center + Vector2(layout.joystick.radius, 0);
                SDL_Event move = Finger(SDL_FINGERMOTION, right);
                events.push_back(move);
                break;
            }
            case 60: events.push_back(Finger(SDL_FINGERUP, layout.joystick.center)); break;
            case 70: events.push_back(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {200, 150})); break;
            case 71: events.push_back(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {200, 150})); break;
            case 80: events.push_back(Key(SDL_KEYDOWN, SDL_SCANCODE_TAB)); break;   // mouse look on
            case 81: {
                events.push_back(Key(SDL_KEYUP, SDL_SCANCODE_TAB));
                SDL_Event m{};
                m.type = SDL_MOUSEMOTION;
                m.motion.xrel = 30;
                m.motion.x = 400;
                m.motion.y = 225;
                events.push_back(m);
                break;
            }
            case 90: events.push_back(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)); break;   // frees the cursor
            case 91: events.push_back(Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE)); break;
            case 100: events.push_back(Key(SDL_KEYDOWN, SDL_SCANCODE_F1)); break;
            case 101: events.push_back(Key(SDL_KEYUP, SDL_SCANCODE_F1)); break;
            case 110: events.push_back(Key(SDL_KEYDOWN, SDL_SCANCODE_F11)); break;   // fullscreen
            case 111: events.push_back(Key(SDL_KEYUP, SDL_SCANCODE_F11)); break;
            case 115: fullscreen_seen = window.fullscreen(); break;
            case 116: events.push_back(Key(SDL_KEYDOWN, SDL_SCANCODE_F11)); break;   // and back
            case 117: events.push_back(Key(SDL_KEYUP, SDL_SCANCODE_F11)); break;
            case 120: events.push_back(WindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST)); break;
            case 130: events.push_back(WindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED)); break;
            case 290: {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                events.push_back(quit);
                break;
            }
            default: break;
        }
        for (SDL_Event& e : events) SDL_PushEvent(&e);
    });
    const long frames = window.RunFrames(demo.engine, 400);
    EXPECT_EQ(frames, 290);   // the close in front of frame 290 ends the run before it
    EXPECT_TRUE(window.quitting());
    EXPECT_EQ(g_seen.max_vertical, 1.0f);       // W held
    EXPECT_NEAR(g_seen.max_horizontal, 1.0f, 1e-4f);   // the knob at the joystick's right edge
    EXPECT_TRUE(g_seen.action_key);
    EXPECT_TRUE(g_seen.jump_down);              // the on-screen jump button, tapped
    EXPECT_TRUE(g_seen.mouse_button);           // the click away from the controls
    EXPECT_EQ(g_seen.touches_began, 1);         // that click stands in for a touch; the fingers on the controls do not
    EXPECT_NEAR(g_seen.mouse_x, 30 * 0.1f, 1e-4f);   // 30 pixels of mouse look
    EXPECT_EQ(g_seen.app, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(fullscreen_seen);
    EXPECT_FALSE(window.fullscreen());
    EXPECT_GT(window.stats().framesRecorded(), 0);
}

}  // namespace
