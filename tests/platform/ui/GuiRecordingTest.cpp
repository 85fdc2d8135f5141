// GuiRecordingTest.cpp -- immediate-mode calls record translated, clipped commands and route events.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/Texture2D.h"
#include "platform/ui/Event.h"
#include "platform/ui/GUI.h"
#include "platform/ui/GuiContext.h"

namespace {

constexpr Vector2 kScreen{1280, 720};

Event MakeEvent(EventType type, Vector2 at = Vector2(), Vector2 delta = Vector2()) {
    Event e;
    e.type = type;
    e.mousePosition = at;
    e.delta = delta;
    return e;
}

// The inventory-like window used below: at (320, 144), 640x432; a scroll view at (10, 30) in it,
// 300x200, over content 280x600 scrolled by `scroll`; one atlas tile at (0, 60) of the content.
struct WindowScene {
    std::shared_ptr<Texture2D> atlas = std::make_shared<Texture2D>(64, 64);
    Vector2 scroll{0, 50};
    int runs = 0;
    std::vector<Event> at_window;   // the event as the window's code saw it, per run
    std::vector<Event> in_scroll;   // and inside the scroll view

    void OnGUI() {
        GUI::Label(Rect(10, 10, 50, 20), "+");
        GUI::Window(7, Rect(320, 144, 640, 432), [this](int) { Content(); }, "Inventory");
    }
    void Content() {
        ++runs;
        at_window.push_back(Event::current());
        scroll = GUI::BeginScrollView(Rect(10, 30, 300, 200), scroll, Rect(0, 0, 280, 600));
        in_scroll.push_back(Event::current());
        GUI::DrawTextureWithTexCoords(Rect(0, 60, 40, 40), atlas, Rect(0.25f, 0.5f, 0.25f, 0.25f));
        GUI::EndScrollView();
        GUI::Box(Rect(5, 250, 100, 20), "after");
    }
    GuiFrame Frame(GuiContext& ctx, const Event& e) {
        ctx.BeginPass(kScreen, e);
        OnGUI();
        return ctx.EndPass();
    }
};

TEST(GuiRecording, WindowScrollViewAndTextureRecordScreenRectsAndClips) {
    GuiContext ctx;
    WindowScene s;
    const GuiFrame f = s.Frame(ctx, MakeEvent(EventType::Repaint));
    ASSERT_EQ(f.commands.size(), 5u);
    const Rect window(320, 144, 640, 432);

    EXPECT_EQ(f.commands[0].type, GuiCommandType::Label);
    EXPECT_EQ(f.commands[0].rect, Rect(10, 10, 50, 20));
    EXPECT_EQ(f.commands[0].clip, Rect(0, 0, 1280, 720));
    EXPECT_EQ(f.commands[0].windowId, -1);

    EXPECT_EQ(f.commands[1].type, GuiCommandType::Window);
    EXPECT_EQ(f.commands[1].rect, window);
    EXPECT_EQ(f.commands[1].text, "Inventory");
    EXPECT_EQ(f.commands[1].windowId, -1);   // the frame itself is drawn at the top level

    const GuiCommand& view = f.commands[2];
    EXPECT_EQ(view.type, GuiCommandType::ScrollView);
    EXPECT_EQ(view.rect, Rect(330, 174, 300, 200));   // window origin + (10, 30)
    EXPECT_EQ(view.clip, window);
    EXPECT_EQ(view.windowId, 7);
    EXPECT_EQ(view.scroll, Vector2(0, 50));

    const GuiCommand& tile = f.commands[3];
    EXPECT_EQ(tile.type, GuiCommandType::Texture);
    // Content (0, 60) shows at view (330, 174) - scroll (0, 50) + (0, 60).
    EXPECT_EQ(tile.rect, Rect(330, 184, 40, 40));
    // Visible part: the view less the 16-pixel vertical bar (the content is taller than the view).
    EXPECT_EQ(tile.clip, Rect(330, 174, 284, 200));
    EXPECT_EQ(tile.uv, Rect(0.25f, 0.5f, 0.25f, 0.25f));
    EXPECT_EQ(tile.texture, s.atlas);

    EXPECT_EQ(f.commands[4].type, GuiCommandType::Box);
    EXPECT_EQ(f.commands[4].rect, Rect(325, 394, 100, 20));
    EXPECT_EQ(f.commands[4].clip, window);

    // The content ran twice (layout, then the frame's event) and recorded once.
    EXPECT_EQ(s.runs, 2);
    EXPECT_EQ(s.at_window[0].type, EventType::Layout);
    EXPECT_EQ(s.at_window[1].type, EventType::Repaint);
}

TEST(GuiRecording, MouseDownInsideAScrollViewArrivesInContentCoordinates) {
    GuiContext ctx;
    WindowScene s;
    s.Frame(ctx, MakeEvent(EventType::Repaint));   // the window exists from here on
    s.at_window.clear();
    s.in_scroll.clear();
    s.Frame(ctx, MakeEvent(EventType::MouseDown, {400, 250}));
    ASSERT_EQ(s.in_scroll.size(), 2u);
    const Event& down = s.in_scroll[1];
    EXPECT_EQ(down.type, EventType::MouseDown);
    // Screen (400, 250) - view (330, 174) + scroll (0, 50).
    EXPECT_EQ(down.mousePosition, Vector2(70, 126));
    EXPECT_EQ(s.at_window[1].mousePosition, Vector2(80, 106));   // window space
    // The tile at content (0, 60)-(40, 100) would not see this press; one at (60, 120) would.
    EXPECT_FALSE(Rect(0, 60, 40, 40).Contains(down.mousePosition));
    EXPECT_TRUE(Rect(60, 120, 40, 40).Contains(down.mousePosition));
}

TEST(GuiRecording, PressesOutsideTheVisibleViewOrOverAWindowDoNotReachTheCodeBehind) {
    GuiContext ctx;
    WindowScene s;
    s.Frame(ctx, MakeEvent(EventType::Repaint));
    // Below the scroll view's visible part but inside the window: content scrolled out of sight
    // must not be pressed, while the window's own code still sees the press.
    s.at_window.clear();
    s.in_scroll.clear();
    s.Frame(ctx, MakeEvent(EventType::MouseDown, {400, 390}));
    EXPECT_EQ(s.at_window[1].type, EventType::MouseDown);
    EXPECT_EQ(s.in_scroll[1].type, EventType::Ignore);

    // Top-level code under the window does not get a press over the window; it does elsewhere.
    struct Probe {
        static EventType TopLevelSees(GuiContext& ctx, Vector2 at) {
            ctx.BeginPass(kScreen, MakeEvent(EventType::MouseDown, at));
            const EventType seen = Event::current().type;
            GUI::Window(7, Rect(320, 144, 640, 432), nullptr, "Inventory");
            ctx.EndPass();
            return seen;
        }
    };
    EXPECT_EQ(Probe::TopLevelSees(ctx, {400, 250}), EventType::Ignore);
    EXPECT_EQ(Probe::TopLevelSees(ctx, {10, 10}), EventType::MouseDown);
    // Outside any pass the event reads as nothing to handle.
    EXPECT_EQ(Event::current().type, EventType::Ignore);
}

TEST(GuiRecording, OverlappingWindowsGiveThePressToTheOneDrawnLast) {
    GuiContext ctx;
    std::vector<int> got;
    auto frame = [&](const Event& e) {
        ctx.BeginPass(kScreen, e);
        for (int id : {1, 2})
            GUI::Window(id, Rect(100.0f * id, 100, 300, 300), [&](int wid) {
                if (Event::current().type == EventType::MouseDown) got.push_back(wid);
            }, "w");
        ctx.EndPass();
    };
    frame(MakeEvent(EventType::Repaint));
    frame(MakeEvent(EventType::MouseDown, {250, 200}));   // inside both
    frame(MakeEvent(EventType::MouseDown, {150, 200}));   // inside window 1 only
    EXPECT_EQ(got, (std::vector<int>{2, 1}));
}

TEST(GuiRecording, ButtonReportsAReleaseOverItAfterAPressOverIt) {
    GuiContext ctx;
    const Rect r(10, 10, 100, 30);
    auto pass = [&](EventType type, Vector2 at) {
        ctx.BeginPass(kScreen, MakeEvent(type, at));
        const bool clicked = GUI::Button(r, "Go");
        const GuiFrame f = ctx.EndPass();
        return std::make_pair(clicked, f.commands.at(0).active);
    };
    EXPECT_EQ(pass(EventType::MouseDown, {20, 20}), std::make_pair(false, true));   // pressed, shown held
    EXPECT_EQ(pass(EventType::MouseDrag, {30, 20}), std::make_pair(false, true));
    EXPECT_EQ(pass(EventType::MouseUp, {30, 20}), std::make_pair(true, false));
    // Press elsewhere, release over it: not a click.
    pass(EventType::MouseDown, {500, 500});
    EXPECT_EQ(pass(EventType::MouseUp, {20, 20}).first, false);
    // Press over it, release elsewhere: not a click either.
    pass(EventType::MouseDown, {20, 20});
    EXPECT_EQ(pass(EventType::MouseUp, {500, 500}).first, false);
    // Outside a pass a button never fires.
    EXPECT_FALSE(GUI::Button(r, "Go"));
}

TEST(GuiRecording, WheelScrollsTheInnermostViewAndStaysWithinTheContent) {
    GuiContext ctx;
    Vector2 outer{0, 0}, inner{0, 0};
    auto frame = [&](const Event& e) {
        ctx.BeginPass(kScreen, e);
        outer = GUI::BeginScrollView(Rect(0, 0, 400, 400), outer, Rect(0, 0, 380, 1000));
        inner = GUI::BeginScrollView(Rect(0, 0, 200, 100), inner, Rect(0, 0, 180, 150));
        GUI::EndScrollView();
        GUI::EndScrollView();
        ctx.EndPass();
    };
    frame(MakeEvent(EventType::ScrollWheel, {50, 50}, {0, 1}));   // over both: the inner one takes it
    frame(MakeEvent(EventType::Repaint));
    EXPECT_EQ(inner, Vector2(0, 20));   // one step of 20 pixels, applied in the next pass
    EXPECT_EQ(outer, Vector2(0, 0));
    frame(MakeEvent(EventType::ScrollWheel, {50, 50}, {0, 10}));
    frame(MakeEvent(EventType::Repaint));
    EXPECT_EQ(inner, Vector2(0, 50));   // 150 of content in a 100-high view scrolls 50 at most
    frame(MakeEvent(EventType::ScrollWheel, {300, 300}, {0, 2}));   // over the outer one only
    frame(MakeEvent(EventType::Repaint));
    EXPECT_EQ(outer, Vector2(0, 40));
}

TEST(GuiRecording, ColourAndDepthAreRecordedAndDepthOrdersTheTopLevel) {
    GuiContext ctx;
    ctx.BeginPass(kScreen, MakeEvent(EventType::Repaint));
    GUI::depth = 1;
    GUI::color = Color(1, 0, 0, 1);
    GUI::Label(Rect(0, 0, 10, 10), "back");
    GUI::depth = -1;
    GUI::Label(Rect(0, 0, 10, 10), "front");
    GUI::depth = 1;
    GUI::Label(Rect(0, 0, 10, 10), "back2");
    GUI::DrawTexture(Rect(0, 0, 10, 10), nullptr);   // no texture: nothing to draw
    GuiFrame f = ctx.EndPass();
    ASSERT_EQ(f.commands.size(), 3u);
    // Higher depth first (further back), call order among equals; lower depth last, on top.
    EXPECT_EQ(f.commands[0].text, "back");
    EXPECT_EQ(f.commands[1].text, "back2");
    EXPECT_EQ(f.commands[2].text, "front");
    EXPECT_EQ(f.commands[0].color, Color(1, 0, 0, 1));
    // Every pass starts white at depth 0.
    ctx.BeginPass(kScreen, MakeEvent(EventType::Repaint));
    GUI::Label(Rect(0, 0, 10, 10), "x");
    f = ctx.EndPass();
    EXPECT_EQ(f.commands[0].color, Color::white());
    EXPECT_EQ(f.commands[0].depth, 0);
}

TEST(GuiRecording, UnbalancedScrollViewsAreClosedWithTheirWindow) {
    GuiContext ctx;
    ctx.BeginPass(kScreen, MakeEvent(EventType::Repaint));
    GUI::EndScrollView();   // nothing open: ignored
    GUI::Window(3, Rect(100, 100, 200, 200), [](int) {
        GUI::BeginScrollView(Rect(0, 0, 50, 50), Vector2(), Rect(0, 0, 100, 100));   // never ended
    }, "w");
    GUI::Label(Rect(5, 5, 10, 10), "top");   // back at the top level, untranslated
    const GuiFrame f = ctx.EndPass();
    const std::vector<GuiCommand> labels = f.OfType(GuiCommandType::Label);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].rect, Rect(5, 5, 10, 10));
    EXPECT_EQ(labels[0].clip, Rect(0, 0, 1280, 720));
    EXPECT_EQ(labels[0].windowId, -1);
}

}  // namespace
