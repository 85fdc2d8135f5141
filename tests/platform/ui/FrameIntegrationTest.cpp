// FrameIntegrationTest.cpp -- the UI system in the engine's frame: input facade in, GUI pass out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/input/InputFrame.h"
#include "platform/input/InputSource.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Event.h"
#include "platform/ui/GUI.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

// Writes whatever the test put in `next` into each frame.
class ScriptedPointer : public InputSource {
public:
    std::function<void(InputFrame&)> next;
    void Sample(InputFrame& frame, float) override {
        if (next) next(frame);
    }
};

// Records the GUI event of every pass and draws a label.
class GuiProbe : public Component {
public:
    std::vector<Event> seen;
    void OnGUI() override {
        seen.push_back(Event::current());
        GUI::Label(Rect(0, 0, 20, 20), "+");
    }
};

struct FrameScene : UiFixture {
    InputSystem* input = t.engine().AddSystem(std::make_unique<InputSystem>());
    ScriptedPointer* pointer = input->AddSource(std::make_unique<ScriptedPointer>());
    UISystem* sys = t.engine().AddSystem(std::make_unique<UISystem>());
    Button* button = MakeImage(MakeCanvas(), Rect(100, 100, 100, 100), "b")->AddComponent<Button>();
    int clicks = 0;
    FrameScene() {
        sys->SetScreenSize({kWidth, kHeight});
        button->onClick.AddListener([this] { ++clicks; });
    }
    void Frame(std::function<void(InputFrame&)> f) {
        pointer->next = std::move(f);
        t.Step();
    }
};

TEST(UIFrame, MouseHoldReleaseAndSameFrameTapEachClickOnce) {
    FrameScene s;
    const Vector2 over = UiFixture::Screen(150, 150);
    s.Frame([&](InputFrame& f) { f.SetMousePosition(over); f.HoldMouseButton(0); });
    s.Frame([&](InputFrame& f) { f.SetMousePosition(over); f.HoldMouseButton(0); });
    EXPECT_EQ(s.clicks, 0);
    s.Frame([&](InputFrame& f) { f.SetMousePosition(over); });
    EXPECT_EQ(s.clicks, 1);
    s.Frame([&](InputFrame& f) { f.SetMousePosition(over); f.TapMouseButton(0); });   // shorter than a frame
    EXPECT_EQ(s.clicks, 2);
    s.Frame([&](InputFrame& f) { f.SetMousePosition(over); });
    EXPECT_EQ(s.clicks, 2);
}

TEST(UIFrame, PrimaryTouchClicksUnlessCancelled) {
    FrameScene s;
    const Vector2 over = UiFixture::Screen(150, 150);
    auto touch = [&](TouchPhase phase) {
        return [=](InputFrame& f) { f.AddTouch(Touch{0, over, Vector2(), phase}); };
    };
    s.Frame(touch(TouchPhase::Began));
    s.Frame(touch(TouchPhase::Stationary));
    s.Frame(touch(TouchPhase::Ended));
    EXPECT_EQ(s.clicks, 1);
    s.Frame(touch(TouchPhase::Began));
    s.Frame(touch(TouchPhase::Canceled));
    EXPECT_EQ(s.clicks, 1);
}

TEST(UIFrame, GuiPassesGetThePointerEventsOneEachInGuiCoordinates) {
    FrameScene s;
    GuiProbe* probe = s.t.scene().CreateObject("probe")->AddComponent<GuiProbe>();
    s.t.Step();   // the probe starts; OnGUI runs from this frame on
    probe->seen.clear();
    const Vector2 at = UiFixture::Screen(30, 40);
    s.Frame([&](InputFrame& f) { f.SetMousePosition(at); f.TapMouseButton(0); });   // down and up at once
    s.Frame([&](InputFrame& f) { f.SetMousePosition(at); });
    s.Frame([&](InputFrame& f) { f.SetMousePosition(at); });
    ASSERT_EQ(probe->seen.size(), 3u);
    // The press and the release of one frame reach two passes, in order; then a plain repaint.
    EXPECT_EQ(probe->seen[0].type, EventType::MouseDown);
    EXPECT_EQ(probe->seen[0].mousePosition, Vector2(30, 40));
    EXPECT_EQ(probe->seen[1].type, EventType::MouseUp);
    EXPECT_EQ(probe->seen[2].type, EventType::Repaint);
    // The label of the last pass is kept for drawing.
    ASSERT_EQ(s.sys->lastGuiFrame().commands.size(), 1u);
    EXPECT_EQ(s.sys->lastGuiFrame().commands[0].text, "+");
}

TEST(UIFrame, WheelStepsFromTheWindowReachTheNextGuiPassAtThePointer) {
    FrameScene s;
    GuiProbe* probe = s.t.scene().CreateObject("probe")->AddComponent<GuiProbe>();
    s.t.Step();
    probe->seen.clear();
    s.sys->AddWheel({0, 2});
    s.Frame([&](InputFrame& f) { f.SetMousePosition(UiFixture::Screen(30, 40)); });
    s.Frame([&](InputFrame& f) { f.SetMousePosition(UiFixture::Screen(30, 40)); });
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_EQ(probe->seen[0].type, EventType::ScrollWheel);
    EXPECT_EQ(probe->seen[0].delta, Vector2(0, 2));
    EXPECT_EQ(probe->seen[0].mousePosition, Vector2(30, 40));
    EXPECT_EQ(probe->seen[1].type, EventType::Repaint);   // used up once
}

}  // namespace

namespace {

// Draws one immediate-mode window at a fixed place.
class WindowProbe : public Component {
public:
    void OnGUI() override {
        GUI::Window(3, Rect(400, 200, 300, 200), [](int) {}, "Inventory");
    }
};

TEST(UIFrame, PointerOverInterfaceCountsWidgetsAndLastPassWindows) {
    FrameScene s;
    s.t.scene().CreateObject("gui")->AddComponent<WindowProbe>();
    s.Frame([](InputFrame&) {});
    struct Case { Vector2 gui; bool over; };
    const Case cases[] = {
        {{150, 150}, true},    // the button's image
        {{550, 300}, true},    // inside the window
        {{399, 300}, false},   // just left of the window
        {{900, 600}, false},   // nothing there
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.sys->IsPointerOverInterface(UiFixture::Screen(c.gui.x, c.gui.y)), c.over)
            << c.gui.x << "," << c.gui.y;
    // Widgets alone do not count the window.
    EXPECT_FALSE(s.sys->IsPointerOverUI(UiFixture::Screen(550, 300)));
}

}  // namespace
