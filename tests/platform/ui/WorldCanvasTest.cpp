// WorldCanvasTest.cpp -- canvases standing in the world: where the camera shows them, their
// widgets' layout, their depth, what hides them, and that pointer presses pass through them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldCanvasPlacement.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

// 60 degrees of vertical view on a 720-pixel screen: at distance d one world unit spans
// 360 / (d tan 30°) pixels.
float PixelsPerWorldUnit(float d) { return 360.0f / (d * std::tan(30.0f * 3.14159265f / 180.0f)); }

class WorldCanvas : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* eye = f.t.scene().CreateObject("eye");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<Camera>();
        camera->fieldOfView = 60.0f;
        camera->nearClipPlane = 0.1f;
        camera->farClipPlane = 100.0f;
    }

    // A world canvas of 400 x 200 units at 0.005 world units each (2 x 1 in the world).
    Canvas* MakeWorld(const std::string& name, Vector3 at) {
        GameObject* g = f.t.scene().CreateObject(name);
        g->transform().SetPosition(at);
        Canvas* c = g->AddComponent<Canvas>();
        c->renderMode = RenderMode::WorldSpace;
        c->worldCanvasSize = Vector2(400.0f, 200.0f);
        c->worldUnitsPerCanvasUnit = 0.005f;
        return c;
    }
    // A widget of `size` canvas units pinned at a normalised point of `parent`.
    GameObject* Pinned(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size) {
        GameObject* g = f.t.scene().CreateObject(name, &parent.transform());
        g->AddComponent<RectTransform>()->SetAnchored(anchor, at, size);
        return g;
    }
    std::optional<WorldCanvasPlacement> Place(const Canvas& c) const {
        return WorldCanvasPlacement::Of(c, *camera, UiFixture::kHeight);
    }

    UiFixture f;
    Camera* camera = nullptr;
};

void ExpectRectNear(const Rect& got, const Rect& want, float tolerance = 0.05f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.width, want.width, tolerance);
    EXPECT_NEAR(got.height, want.height, tolerance);
}

TEST_F(WorldCanvas, StandsCentredOnItsTransformSizedInWorldUnitsAndLaysOutItsWidgetsAsOnTheScreen) {
    Canvas* c = MakeWorld("panel", Vector3(0.0f, 0.0f, 10.0f));
    const float ppw = PixelsPerWorldUnit(10.0f);   // 62.35
    const float s = 0.005f * ppw;                   // pixels per canvas unit
    GameObject* back = f.t.scene().CreateObject("back", &c->transform());
    back->AddComponent<RectTransform>()->SetStretch();
    back->AddComponent<Image>();
    // 100 x 50 units in the upper-left corner, 10 in from each side (the pivot is the corner).
    GameObject* portrait = Pinned(c->gameObject(), "portrait", Vector2(0, 1), Vector2(10, -10), Vector2(100, 50));
    portrait->AddComponent<Image>();
    Text* label = Pinned(c->gameObject(), "label", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 40))->AddComponent<Text>();
    label->fontSize = 24;

    // 2 x 1 world units at distance 10, centred on the screen's middle.
    const Rect whole(640.0f - 200.0f * s, 360.0f - 100.0f * s, 400.0f * s, 200.0f * s);
    ExpectRectNear(*f.ui.ScreenRectOf(c->gameObject()), whole);
    ExpectRectNear(*f.ui.ScreenRectOf(*back), whole);
    ExpectRectNear(*f.ui.ScreenRectOf(*portrait), Rect(whole.x + 10.0f * s, whole.y + 10.0f * s, 100.0f * s, 50.0f * s));

    const std::vector<UIDrawItem> items = f.ui.CollectDrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].kind, UIDrawKind::Text);
    EXPECT_NEAR(items[2].scale, s, 1e-4f) << "fonts scale with the distance as the rectangles do";
    for (const UIDrawItem& i : items) EXPECT_GE(i.depth, 0.0f);

    // Twice as far: half the size about the same centre. A parent scale of 2 doubles it again.
    c->transform().SetPosition(Vector3(0.0f, 0.0f, 20.0f));
    ExpectRectNear(*f.ui.ScreenRectOf(*back), Rect(640.0f - 100.0f * s, 360.0f - 50.0f * s, 200.0f * s, 100.0f * s));
    c->transform().SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    ExpectRectNear(*f.ui.ScreenRectOf(*back), whole);
}

TEST_F(WorldCanvas, FacesTheCameraWhateverItsOwnRotationAndFollowsTheCameraAround) {
    Canvas* c = MakeWorld("panel", Vector3(3.0f, 1.0f, 10.0f));
    const Rect before = Place(*c)->rect;
    // Above and to the right of the middle: x = 640 + 3 ppw, y = 360 - 1 ppw.
    EXPECT_NEAR(before.center().x, 640.0f + 3.0f * PixelsPerWorldUnit(10.0f), 0.05f);
    EXPECT_NEAR(before.center().y, 360.0f - PixelsPerWorldUnit(10.0f), 0.05f);
    for (float yaw : {30.0f, 90.0f, 180.0f}) {
        c->transform().SetRotation(Quaternion::Euler(20.0f, yaw, 0.0f));
        ExpectRectNear(Place(*c)->rect, before);
    }
    // The camera turned to look straight at it: now in the middle, the same size at the same
    // distance (sqrt(110) instead of 10 along the forward).
    const Vector3 to = c->transform().position();
    camera->transform().SetRotation(Quaternion::LookRotation(to));
    const WorldCanvasPlacement p = *Place(*c);
    EXPECT_NEAR(p.rect.center().x, 640.0f, 0.05f);
    EXPECT_NEAR(p.rect.center().y, 360.0f, 0.05f);
    EXPECT_NEAR(p.distance, to.magnitude(), 1e-3f);
    EXPECT_NEAR(p.rect.height, 200.0f * 0.005f * PixelsPerWorldUnit(to.magnitude()), 0.05f);
}

TEST_F(WorldCanvas, IsNotShownBehindTheCameraPastItsPlanesOrOffTheScreen) {
    struct Case {
        const char* what;
        Vector3 at;
        bool shown;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"in the camera's plane", {0, 0, 0}, false},
        {"nearer than the near plane", {0, 0, 0.05f}, false},
        {"just past the near plane", {0, 0, 0.2f}, true},
        {"past the far plane", {0, 0, 100.5f}, false},
        // At distance 10 the screen spans ±5.77 vertically and ±10.3 across; the panel is 2 x 1.
        {"half off the right edge", {10.5f, 0, 10}, true},
        {"wholly off the right edge", {11.6f, 0, 10}, false},
        {"wholly below the screen", {0, -6.4f, 10}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Canvas* c = MakeWorld(k.what, k.at);
        GameObject* back = f.t.scene().CreateObject("back", &c->transform());
        back->AddComponent<Image>();
        EXPECT_EQ(Place(*c).has_value(), k.shown);
        EXPECT_EQ(f.ui.ScreenRectOf(*back).has_value(), k.shown);
        c->SetEnabled(false);
    }
    // A canvas over the screen is never placed in the world; an empty world size is never shown.
    Canvas* screen = f.MakeCanvas()->GetComponent<Canvas>();
    EXPECT_FALSE(Place(*screen));
    Canvas* flat = MakeWorld("flat", Vector3(0, 0, 10));
    flat->worldCanvasSize = Vector2(400.0f, 0.0f);
    EXPECT_FALSE(Place(*flat));
}

TEST_F(WorldCanvas, DepthGrowsWithDistanceAsTheCameraDepthBufferDoes) {
    // A perspective depth buffer holds (1/n - 1/d) / (1/n - 1/f) for a point at distance d.
    const float n = camera->nearClipPlane, far = camera->farClipPlane;
    float previous = -1.0f;
    for (float d : {0.5f, 2.0f, 10.0f, 50.0f, 99.0f}) {
        SCOPED_TRACE(d);
        Canvas* c = MakeWorld("panel", Vector3(0.0f, 0.0f, d));
        const float want = (1.0f / n - 1.0f / d) / (1.0f / n - 1.0f / far);
        const float depth = Place(*c)->depth;
        EXPECT_NEAR(depth, want, 1e-4f);
        EXPECT_GT(depth, previous);
        previous = depth;
        c->SetEnabled(false);
    }
}

TEST_F(WorldCanvas, DrawsFarthestFirstUnderEveryScreenCanvas) {
    GameObject* hud = f.MakeCanvas(-5, "hud");
    f.MakeImage(hud, Rect(0, 0, 10, 10), "hud image");
    Canvas* near = MakeWorld("near", Vector3(0, 0, 4));
    near->sortingOrder = 50;   // sorting orders rank screen canvases only
    Canvas* far = MakeWorld("far", Vector3(1, 0, 12));
    for (Canvas* c : {near, far}) {
        GameObject* g = f.t.scene().CreateObject(c->gameObject().name + " image", &c->transform());
        g->AddComponent<Image>();
    }
    const std::vector<UIDrawItem> items = f.ui.CollectDrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].widget->gameObject().name, "far image");
    EXPECT_EQ(items[1].widget->gameObject().name, "near image");
    EXPECT_EQ(items[2].widget->gameObject().name, "hud image");
    EXPECT_GT(items[0].depth, items[1].depth);
    EXPECT_LT(items[2].depth, 0.0f);
    // With no main camera there is nothing to place them by.
    camera->gameObject().SetActive(false);
    ASSERT_EQ(f.ui.CollectDrawList().size(), 1u);
}

TEST_F(WorldCanvas, PointerPressesAndClicksByNamePassThroughIt) {
    // A world panel with a button right over the middle of the screen, and the same button on a
    // screen canvas elsewhere: only the screen one takes presses.
    Canvas* c = MakeWorld("panel", Vector3(0, 0, 5));
    GameObject* in_world = f.t.scene().CreateObject("Fight Button", &c->transform());
    in_world->AddComponent<Image>();
    int world_clicks = 0;
    in_world->AddComponent<Button>()->onClick.AddListener([&] { ++world_clicks; });
    ASSERT_TRUE(f.ui.ScreenRectOf(*in_world)->Contains(Vector2(640, 360)));

    EXPECT_FALSE(f.ui.IsPointerOverUI(UiFixture::Screen(640, 360)));
    EXPECT_EQ(f.ui.ClickAt(UiFixture::Screen(640, 360)), nullptr);
    EXPECT_EQ(f.ui.ClickNamed("Fight Button"), nullptr);
    EXPECT_EQ(world_clicks, 0);

    GameObject* hud = f.MakeCanvas();
    GameObject* on_screen = f.MakeImage(hud, Rect(600, 340, 80, 40), "Fight Button");
    int screen_clicks = 0;
    on_screen->AddComponent<Button>()->onClick.AddListener([&] { ++screen_clicks; });
    EXPECT_TRUE(f.ui.IsPointerOverUI(UiFixture::Screen(640, 360)));
    EXPECT_NE(f.ui.ClickAt(UiFixture::Screen(640, 360)), nullptr);
    EXPECT_NE(f.ui.ClickNamed("Fight Button"), nullptr);
    EXPECT_EQ(screen_clicks, 2);
    EXPECT_EQ(world_clicks, 0);
}

}  // namespace
