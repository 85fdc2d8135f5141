// VisibilityTest.cpp -- which renderers the main camera sees, and the callbacks on changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderList.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/VisibilitySystem.h"
#include "tests/support/TestEngine.h"

namespace {

// Counts the callbacks its object receives, like the game's visibility flags do.
class VisibilityProbe : public Component {
public:
    // Counts, not just a flag, so that a callback repeated on a later frame shows up in the tests.
    int became_visible = 0;
    int became_invisible = 0;
    bool visible = false;
    // Borrowed, never deleted here; null turns logging off.
    std::vector<std::string>* log = nullptr;   // outlives the probe, for destroyed objects
    void OnBecameVisible() override {
        ++became_visible;
        visible = true;
        if (log) log->push_back(name() + " visible");
    }
    void OnBecameInvisible() override {
        ++became_invisible;
        visible = false;
        if (log) log->push_back(name() + " invisible");
    }
};

// Every test starts with one main camera at the origin looking along +z and a VisibilitySystem in
// the engine. A test places objects, steps a frame so that the visibility pass runs, then compares
// the renderer's isVisible() with the callbacks its probe received.
class VisibilityFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen size fixes the aspect ratio, 1280 / 720 = 1.778, and with it the left and
        // right edges that the expected values are worked out from.
        Camera::SetScreenSize(1280, 720);
        t.engine().AddSystem(std::make_unique<VisibilitySystem>());
        GameObject* g = t.scene().CreateObject("camera");
        // The tag is what makes this the main camera; without it nothing is seen.
        g->tag = "MainCamera";
        cam = g->AddComponent<Camera>();
        // A vertical angle: half the view height at depth z is z x tan 30, or 0.577 z, and half
        // the width is 1.778 times that, 1.026 z.
        cam->fieldOfView = 60.0f;
        cam->nearClipPlane = 0.3f;
        cam->farClipPlane = 100.0f;
    }

    // A unit cube with a probe, at `p`.
    GameObject* Cube(Vector3 p, std::string name = "cube") {
        GameObject* g = t.scene().CreateObject(std::move(name));
        g->transform().SetPosition(p);
        // The renderer takes its bounds from the mesh in this filter; with no filter or an empty
        // mesh it is never visible.
        g->AddComponent<MeshFilter>()->mesh = Primitives::Cube();
        g->AddComponent<MeshRenderer>();
        g->AddComponent<VisibilityProbe>();
        return g;
    }
    // Dereferenced without a check, like P() below, so pass only objects that have the component.
    // Those built by hand in the tests carry no probe.
    static MeshRenderer& R(GameObject* g) { return *g->GetComponent<MeshRenderer>(); }
    static VisibilityProbe& P(GameObject* g) { return *g->GetComponent<VisibilityProbe>(); }

    TestEngine t;
    // Points into the scene, which owns the camera object.
    Camera* cam = nullptr;
};

TEST_F(VisibilityFixture, SeesWhatLiesInsideTheViewVolume) {
    struct Case {
        Vector3 at;
        bool visible;
        const char* why;
    };
    // A cube reaches 0.5 to each side of its centre, and the box decides, not the centre. At z =
    // 100.4 the centre is past the far plane but the box begins at 99.9; at 101 it begins at 100.5
    // and is out. Side edges are taken at the cube's back face, z = 5.5, where the view is widest:
    // 5.5 x 1.026 = 5.65.
    const Case cases[] = {
        {{0, 0, 10}, true, "straight ahead"},
        {{0, 0, -10}, false, "behind the camera"},
        {{0, 0, 100.4f}, true, "straddles the far plane (its near half is inside)"},
        {{0, 0, 101}, false, "wholly beyond the far clip"},
        {{0, 0, 0.1f}, true, "around the eye, crossing the near plane"},
        {{-5.8f, 0, 5}, true, "partly inside the left edge (box reaches x = -5.3, the edge at z = 5.5 is at -5.65)"},
        {{-7.5f, 0, 5}, false, "left of the view"},
        {{0, 4, 5}, false, "above the view (top edge at y = 3.18 at z = 5.5; box from 3.5)"},
        {{0, 3, 5}, true, "crossing the top edge"},
    };
    std::vector<GameObject*> objs;
    // Built in table order, so objs[i] belongs to cases[i] in the loop below.
    for (const Case& c : cases) objs.push_back(Cube(c.at, c.why));
    t.Step();
    for (size_t i = 0; i < objs.size(); ++i) {
        EXPECT_EQ(R(objs[i]).isVisible(), cases[i].visible) << cases[i].why;
        EXPECT_EQ(P(objs[i]).visible, cases[i].visible) << cases[i].why;
    }
}

TEST_F(VisibilityFixture, TurningTheCameraRoundSwapsFrontAndBack) {
    GameObject* front = Cube({0, 0, 10});
    GameObject* back = Cube({0, 0, -10});
    t.Step();
    EXPECT_TRUE(R(front).isVisible());
    EXPECT_FALSE(R(back).isVisible());
    // A half turn about y points the camera along -z. The objects stay put, so the result can
    // change only if the view volume is rebuilt from the camera's transform in the next step.
    cam->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    t.Step();
    EXPECT_FALSE(R(front).isVisible());
    EXPECT_TRUE(R(back).isVisible());
}

TEST_F(VisibilityFixture, EnteringAndLeavingSendsOneCallbackEach) {
    GameObject* g = Cube({0, 0, -10});
    t.Step(3);
    EXPECT_EQ(P(g).became_visible, 0);
    EXPECT_EQ(P(g).became_invisible, 0);   // never seen: nothing to leave
    g->transform().SetPosition({0, 0, 10});
    // Five frames, though one would show the change: a callback sent on every visible frame would
    // count 5 here.
    t.Step(5);
    EXPECT_EQ(P(g).became_visible, 1);
    EXPECT_EQ(P(g).became_invisible, 0);
    g->transform().SetPosition({0, 0, -10});
    t.Step(5);
    EXPECT_EQ(P(g).became_visible, 1);
    EXPECT_EQ(P(g).became_invisible, 1);
}

TEST_F(VisibilityFixture, NothingIsVisibleWithoutAMainCamera) {
    GameObject* g = Cube({0, 0, 10});
    t.Step();
    ASSERT_TRUE(R(g).isVisible());
    // The camera stays enabled and only loses its role. The object counts as having left the view,
    // so it gets its callback.
    cam->gameObject().tag = "Untagged";
    t.Step();
    EXPECT_FALSE(R(g).isVisible());
    EXPECT_EQ(P(g).became_invisible, 1);
    cam->gameObject().tag = "MainCamera";
    // The tag is back before the next step but the camera is off, and a disabled camera does not
    // count either. No frame runs in between, so became_visible must stay at 1.
    cam->SetEnabled(false);
    t.Step();
    EXPECT_FALSE(R(g).isVisible());
    EXPECT_EQ(P(g).became_visible, 1);
}

TEST_F(VisibilityFixture, DisabledRendererTurnsInvisibleAndTellsItsObject) {
    GameObject* g = Cube({0, 0, 10});
    t.Step();
    // The renderer's own state turns false at once, without a frame; the callback is checked after
    // the next step.
    R(g).SetEnabled(false);
    EXPECT_FALSE(R(g).isVisible());
    t.Step();
    EXPECT_EQ(P(g).became_invisible, 1);
    // Coming back counts as being seen anew, which makes this the second visible callback.
    R(g).SetEnabled(true);
    t.Step();
    EXPECT_EQ(P(g).became_visible, 2);
    EXPECT_TRUE(P(g).visible);
}

TEST_F(VisibilityFixture, DeactivatedObjectIsToldItIsNoLongerSeen) {
    GameObject* g = Cube({0, 0, 10});
    t.Step();
    // The callback has to reach an object that is already inactive, or its probe would keep the
    // old flag for as long as it is hidden.
    g->SetActive(false);
    t.Step();
    EXPECT_FALSE(P(g).visible);   // a flag read while hidden must not stay "seen"
    EXPECT_EQ(P(g).became_invisible, 1);
    g->SetActive(true);
    t.Step();
    EXPECT_EQ(P(g).became_visible, 2);
}

TEST_F(VisibilityFixture, DestroyedObjectGetsNoCallback) {
    std::vector<std::string> log;
    GameObject* g = Cube({0, 0, 10}, "gone");
    // Kept outside the probes, because P(g) cannot be asked once the object is gone.
    P(g).log = &log;
    GameObject* other = Cube({0, 0, 20}, "other");
    P(other).log = &log;
    t.Step();
    Component::Destroy(g);
    t.Step(3);   // ended at the end of the first of these frames
    // The whole list is compared, so a "gone invisible" entry sent during or after the destruction
    // would fail. The order is that in which the cubes were created.
    EXPECT_EQ(log, (std::vector<std::string>{"gone visible", "other visible"}));
    EXPECT_EQ(RenderList::rendererCount(), 1u);
    EXPECT_EQ(t.engine().GetSystem<VisibilitySystem>()->visibleCount(), 1);
}

TEST_F(VisibilityFixture, EmptyMeshAndMaskedLayerAreNeverVisible) {
    // All three objects sit where a plain cube would be seen, so each is hidden for its own
    // reason: no geometry, no filter, or a layer the camera leaves out.
    GameObject* empty = t.scene().CreateObject("empty");
    empty->transform().SetPosition({0, 0, 10});
    empty->AddComponent<MeshFilter>()->mesh = std::make_shared<Mesh>();
    empty->AddComponent<MeshRenderer>();
    GameObject* bare = t.scene().CreateObject("no filter");
    bare->transform().SetPosition({0, 0, 10});
    bare->AddComponent<MeshRenderer>();
    GameObject* masked = Cube({0, 0, 10}, "masked");
    masked->layer = 5;
    // Clears bit 5 and leaves the other layers on; -1 below sets all the bits again.
    cam->cullingMask = ~(1 << 5);
    t.Step();
    EXPECT_FALSE(R(empty).isVisible());
    EXPECT_FALSE(R(bare).isVisible());
    EXPECT_FALSE(R(masked).isVisible());
    cam->cullingMask = -1;
    t.Step();
    EXPECT_TRUE(R(masked).isVisible());
}

TEST_F(VisibilityFixture, UsesTheRendererWorldBounds) {
    // A child cube scaled 10 times along x, its object 20 to the right: the box reaches x = 15.
    GameObject* parent = t.scene().CreateObject("parent");
    parent->transform().SetPosition({20, 0, 10});
    GameObject* g = Cube({0, 0, 0});
    // With false the child keeps its local position of zero and so moves to the parent at (20, 0,
    // 10). Keeping the world position would leave it at the origin, in full view.
    g->transform().SetParent(&parent->transform(), false);
    g->transform().SetLocalScale({10, 1, 1});
    // Asked for before any step, so the bounds must follow the transforms without help from a
    // frame. Half of 1 x 10 gives the extent of 5.
    const Bounds b = R(g).bounds();
    EXPECT_EQ(b.center, Vector3(20, 0, 10));
    EXPECT_EQ(b.extents, Vector3(5, 0.5f, 0.5f));
    t.Step();
    EXPECT_FALSE(R(g).isVisible());   // right edge at z = 10.5 lies near x = 10.8 < 15
    // Now the box reaches 15 to each side, from x = 5 to 35. Its centre is still outside the view,
    // but x = 5 lies within the edge at 10.8.
    g->transform().SetLocalScale({30, 1, 1});
    t.Step();
    EXPECT_TRUE(R(g).isVisible());
}

TEST_F(VisibilityFixture, RenderersUnderDifferentParentsAreEachPlaced) {
    // Alternating parents: one in view, one behind; their children must not share a matrix.
    GameObject* ahead = t.scene().CreateObject("ahead");
    ahead->transform().SetPosition({0, 0, 20});
    GameObject* behind = t.scene().CreateObject("behind");
    behind->transform().SetPosition({0, 0, -20});
    std::vector<GameObject*> kids;
    for (int i = 0; i < 6; ++i) {
        GameObject* g = Cube({0, 0, 0});
        // Even children go ahead, odd ones behind, so neighbours in creation order never have the
        // same parent. A parent matrix carried over from the previous renderer would put a child
        // on the wrong side.
        g->transform().SetParent(&(i % 2 == 0 ? ahead : behind)->transform(), false);
        // Set after the parent, as an offset from it. The largest even offset, 4, is well inside
        // the half width of 20.5 at z = 20.
        g->transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        kids.push_back(g);
    }
    t.Step();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(R(kids[i]).isVisible(), i % 2 == 0) << "child " << i;
}

TEST_F(VisibilityFixture, SpriteRendererBoundsFollowSpriteAndPivot) {
    auto tex = std::make_shared<Texture2D>(200, 100);
    GameObject* g = t.scene().CreateObject("sprite");
    auto* sr = g->AddComponent<SpriteRenderer>();
    EXPECT_FALSE(sr->HasSomethingToDraw());
    sr->sprite = Sprite::Create(tex, Rect(0, 0, 200, 100), Vector2(0.0f, 0.0f), 100.0f);
    // 2 x 1 units with the pivot at its bottom-left corner.
    EXPECT_EQ(sr->localBounds().center, Vector3(1.0f, 0.5f, 0.0f));
    EXPECT_EQ(sr->localBounds().size(), Vector3(2.0f, 1.0f, 0.0f));
    // Flipping mirrors the sprite about its pivot, not its middle: x from 0 to 2 becomes -2 to 0,
    // so the centre moves to -1.
    sr->flipX = true;
    EXPECT_EQ(sr->localBounds().center, Vector3(-1.0f, 0.5f, 0.0f));
    g->transform().SetPosition({0, 0, 5});
    t.Step();
    // The box has no depth at all and must still count as inside the view.
    EXPECT_TRUE(sr->isVisible());
}

TEST_F(VisibilityFixture, CallbackThatDisablesItsRendererIsSafe) {
    // A component that hides its object as soon as it is seen, during the pass itself.
    struct HideWhenSeen : Component {
        // Takes the renderer out of the render list while the visibility pass is still walking
        // that list.
        void OnBecameVisible() override { gameObject().SetActive(false); }
    };
    GameObject* a = Cube({0, 0, 10}, "a");
    a->AddComponent<HideWhenSeen>();
    GameObject* b = Cube({0, 0, 12}, "b");
    t.Step();
    EXPECT_EQ(P(a).became_visible, 1);
    EXPECT_EQ(P(b).became_visible, 1);   // the walk went on past the hole
    t.Step();
    EXPECT_EQ(P(a).became_invisible, 1);
    // Only b is still listed: deactivating a removed its renderer.
    EXPECT_EQ(RenderList::rendererCount(), 1u);
}

TEST(Frustum, OrthographicVolumeIsABox) {
    Camera::SetScreenSize(1280, 720);
    TestEngine t;
    GameObject* g = t.scene().CreateObject("ortho");
    auto* cam = g->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 10.0f;   // 20 high, 35.6 wide
    cam->nearClipPlane = 1.0f;
    cam->farClipPlane = 50.0f;
    // Built straight from the camera, so no frame and no VisibilitySystem are needed. Half the
    // width is 10 x 1280 / 720 = 17.78, which puts x = 17.5 inside and 18 outside.
    const Frustum f = Frustum::FromCamera(*cam);
    EXPECT_TRUE(f.Contains({17.5f, 9.5f, 2}));
    EXPECT_FALSE(f.Contains({18.0f, 0, 2}));
    EXPECT_FALSE(f.Contains({0, 10.5f, 2}));
    EXPECT_FALSE(f.Contains({0, 0, 0.5f}));
    EXPECT_FALSE(f.Contains({0, 0, 51}));
    // The second argument is the full size, so the box spans y = 10 to 12 and only touches the top
    // plane. Touching counts as intersecting.
    EXPECT_TRUE(f.Intersects(Bounds({0, 11, 2}, {2, 2, 2})));   // reaches down to y = 10
}

TEST(RenderList, EmptyOnceTheSceneEnds) {
    {
        // The inner scope ends the engine before the last checks. The lists are static and outlive
        // it, so an entry left behind would point to a destroyed component.
        TestEngine t;
        t.engine().AddSystem(std::make_unique<VisibilitySystem>());
        GameObject* c = t.scene().CreateObject("cam");
        c->tag = "MainCamera";
        c->AddComponent<Camera>();
        for (int i = 0; i < 10; ++i) {
            GameObject* g = t.scene().CreateObject("cube");
            g->transform().SetPosition({0, 0, 5});
            g->AddComponent<MeshFilter>()->mesh = Primitives::Cube();
            g->AddComponent<MeshRenderer>();
        }
        t.Step();
        EXPECT_EQ(RenderList::renderers().size(), 10u);
    }
    EXPECT_TRUE(RenderList::renderers().empty());
    EXPECT_TRUE(RenderList::cameras().empty());
}

}  // namespace
