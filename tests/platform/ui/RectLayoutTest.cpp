// RectLayoutTest.cpp -- anchors, pivot, size, canvas scaling and object scale resolve to pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/RectLayout.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

struct LayoutCase {
    const char* what;
    RectLayout layout;
    Rect parent;
    Rect expected;
};

RectLayout Make(Vector2 amin, Vector2 amax, Vector2 pivot, Vector2 pos, Vector2 size) {
    RectLayout l;
    l.anchorMin = amin;
    l.anchorMax = amax;
    l.pivot = pivot;
    l.anchoredPosition = pos;
    l.sizeDelta = size;
    return l;
}

TEST(RectLayout, ResolvesAnchorsPivotAndSizeInTheParent) {
    const Rect parent(0, 0, 400, 200);
    const LayoutCase cases[] = {
        // Centre anchor and pivot: a 100x50 box centred on (200, 100), moved by (10, -20).
        {"centred", Make({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}), parent, {160, 55, 100, 50}},
        // Lower-left pivot at the upper-right anchor: the box starts at the parent's corner.
        {"pinned corner", Make({1, 1}, {1, 1}, {0, 0}, {0, 0}, {30, 40}), parent, {400, 200, 30, 40}},
        // Upper-right pivot pulls the box back inside: (400 - 30, 200 - 40).
        {"pivot upper-right", Make({1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 40}), parent, {370, 160, 30, 40}},
        // Full stretch with sizeDelta -20: 10 units of margin each side.
        {"stretch margins", Make({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}), parent, {10, 10, 380, 180}},
        // Horizontal stretch, fixed 30 high, bottom pivot on the top edge: a bar along the top.
        {"top bar", Make({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}), parent, {0, 170, 400, 30}},
        // Anchors at a quarter and three quarters of the width: half the parent wide.
        {"partial stretch", Make({0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), parent, {100, 0, 200, 200}},
        // Margins larger than the parent collapse to nothing at the pivot, never negative.
        {"collapsed", Make({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-500, -500}), parent, {200, 100, 0, 0}},
        // An offset parent moves the result with it.
        {"offset parent", Make({0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}), Rect(50, 60, 100, 100), {55, 65, 10, 10}},
    };
    for (const LayoutCase& c : cases) EXPECT_EQ(c.layout.Resolve(c.parent), c.expected) << c.what;
}

TEST(RectTransform, StretchAndAnchoredHelpersMatchTheirLayouts) {
    UiFixture f;
    GameObject* g = f.t.scene().CreateObject("w");
    auto* rt = g->AddComponent<RectTransform>();
    rt->SetStretch({10, 20}, {-30, -40});
    // Offsets from the lower-left and upper-right corners of a 400x200 parent.
    EXPECT_EQ(rt->layout().Resolve(Rect(0, 0, 400, 200)), Rect(10, 20, 360, 140));
    rt->SetAnchored({1, 0}, {-5, 5}, {50, 20});
    EXPECT_EQ(rt->layout().Resolve(Rect(0, 0, 400, 200)), Rect(345, 5, 50, 20));
    // The anchored position lives in the transform's local position.
    EXPECT_EQ(g->transform().localPosition(), Vector3(-5, 5, 0));
    g->transform().SetLocalPosition(Vector3(0, -96.5f, 0));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, -96.5f));
}

TEST(Canvas, ScalesWithTheScreenMatchingWidthAndHeightHalfEach) {
    struct ScaleCase {
        Vector2 screen;
        float match;
        float expected;
    } cases[] = {
        {{1920, 1080}, 0.5f, 1.0f},        // the reference itself
        {{1280, 720}, 0.5f, 2.0f / 3.0f},  // same aspect: both ratios 2/3
        {{3840, 1080}, 0.0f, 2.0f},        // width only: 3840 / 1920
        {{3840, 1080}, 1.0f, 1.0f},        // height only: 1080 / 1080
        {{3840, 1080}, 0.5f, std::sqrt(2.0f)},   // geometric mean of 2 and 1
        {{0, 720}, 0.5f, 1.0f},            // a degenerate screen never gives zero
    };
    Canvas canvas;
    for (const ScaleCase& c : cases) {
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactorFor(c.screen), c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
    canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas.scaleFactor = 1.5f;
    EXPECT_EQ(canvas.ScaleFactorFor({1280, 720}), 1.5f);
}

TEST(UILayoutWalk, ResolvesScaledCanvasesToTopLeftPixels) {
    UiFixture f;
    GameObject* canvas = f.t.scene().CreateObject("hud");
    canvas->AddComponent<Canvas>();   // 1920x1080 reference on a 1280x720 screen: 2/3 px per unit
    GameObject* bar = f.t.scene().CreateObject("bar", &canvas->transform());
    auto* rt = bar->AddComponent<RectTransform>();
    rt->SetAnchored({0, 1}, {30, -30}, {300, 60});   // 30 units in from the top-left corner
    bar->AddComponent<Image>();
    const std::optional<Rect> r = f.ui.ScreenRectOf(*bar);
    ASSERT_TRUE(r);
    // Pivot at the anchor (0, 1): lower-left corner (30, 1080 - 30 - 60) units; y flips to top-left.
    EXPECT_NEAR(r->x, 20.0f, 1e-3f);
    EXPECT_NEAR(r->y, 20.0f, 1e-3f);
    EXPECT_NEAR(r->width, 200.0f, 1e-3f);
    EXPECT_NEAR(r->height, 40.0f, 1e-3f);
}

TEST(UILayoutWalk, ObjectScaleShrinksAboutThePivotAndCarriesToChildren) {
    UiFixture f;
    GameObject* canvas = f.MakeCanvas();
    GameObject* panel = f.MakeImage(canvas, Rect(100, 100, 200, 100), "panel");
    auto* rt = panel->GetComponent<RectTransform>();
    rt->pivot = Vector2(0.5f, 0.5f);
    rt->SetAnchoredPosition({200, 720 - 150});   // keep the centre at GUI (200, 150)
    GameObject* child = f.MakeImage(panel, Rect(0, 0, 0, 0), "child");
    child->GetComponent<RectTransform>()->SetStretch();
    panel->transform().SetLocalScale(Vector3(0.5f, 0.5f, 1));
    // Half size about the centre (200, 150): 100x50 from (150, 125); the stretched child follows.
    EXPECT_EQ(*f.ui.ScreenRectOf(*panel), Rect(150, 125, 100, 50));
    EXPECT_EQ(*f.ui.ScreenRectOf(*child), Rect(150, 125, 100, 50));
    // Zero scale, as a closed award panel has: nothing left to draw or hit.
    panel->transform().SetLocalScale(Vector3(0, 0, 1));
    EXPECT_EQ(f.ui.ScreenRectOf(*child)->width, 0.0f);
    EXPECT_FALSE(f.ui.IsPointerOverUI(UiFixture::Screen(200, 150)));
}

}  // namespace
