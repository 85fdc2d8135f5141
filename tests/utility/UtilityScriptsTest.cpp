// UtilityScriptsTest.cpp -- visibility flags (main camera only), re-parenting, position reset.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/VisibilitySystem.h"
#include "tests/support/TestEngine.h"
#include "utility/CheckRender.h"
#include "utility/OsnovaNaMesto.h"
#include "utility/ParAndFalse.h"
#include "utility/ParentGM.h"
#include "utility/UIAnimate.h"
#include "utility/Visible.h"

namespace {

// Runs small behaviour components in a TestEngine scene and checks the flags, parents, positions
// and active state they leave behind. Each test builds its own engine, so objects and tags from
// one test can't reach another. The visibility test registers a VisibilitySystem and reads the
// flags after a Step, because a moved object has to go through a frame first. The other tests
// don't step: their effects are expected as soon as AddComponent, EndBuild or a direct call
// returns. CameraAt places and turns a camera with a far plane of 100 and tags it as the main one
// on request.
GameObject* CameraAt(Scene& scene, const char* name, Vector3 at, Vector3 euler, bool main) {
    GameObject* g = scene.CreateObject(name);
    if (main) g->tag = "MainCamera";
    g->transform().SetPosition(at);
    g->transform().SetEulerAngles(euler);
    g->AddComponent<Camera>()->farClipPlane = 100.0f;
    return g;
}

// A minimap-like camera above looks straight at the cube; only the main camera's view counts.
TEST(CheckRender, VisibleOnlyWhileTheMainCameraSeesTheObject) {
    TestEngine t;
    Camera::SetScreenSize(1280, 720);
    t.engine().AddSystem(std::make_unique<VisibilitySystem>());
    CameraAt(t.scene(), "Main Camera", Vector3::zero(), Vector3::zero(), true);   // looks along +z
    // Turned 90 degrees about x it looks straight down from y = 40, so the cube at y = 0 is 40
    // units away, inside the far plane of 100. A check that counted this camera would read true in
    // the first step.
    CameraAt(t.scene(), "Map Camera", Vector3(0, 40, -10), Vector3(90, 0, 0), false);
    GameObject* cube = t.scene().CreateObject("creature");
    cube->transform().SetPosition(Vector3(0, 0, -10));   // behind the main camera, under the map camera
    cube->AddComponent<MeshFilter>()->mesh = Primitives::Cube();
    cube->AddComponent<MeshRenderer>();
    auto* check = cube->AddComponent<CheckRender>();
    auto* visible = cube->AddComponent<Visible>();
    t.Step();
    EXPECT_FALSE(check->visible);
    EXPECT_FALSE(visible->visible);

    cube->transform().SetPosition(Vector3(0, 0, 10));
    t.Step();
    EXPECT_TRUE(check->visible);
    EXPECT_TRUE(visible->visible);

    // Going back behind the camera shows that the flags are cleared again and don't merely latch
    // on the first sighting.
    cube->transform().SetPosition(Vector3(0, 0, -10));
    t.Step();
    EXPECT_FALSE(check->visible);
    EXPECT_FALSE(visible->visible);
}

TEST(UtilityScripts, ParentGMGoesUnderTheGameControllerAndStaysWithoutOne) {
    TestEngine t;
    GameObject* gm = t.scene().CreateObject("GM");
    gm->tag = "GameController";
    gm->transform().SetPosition(Vector3(5, 0, 0));
    GameObject* panel = t.scene().CreateObject("Panel");
    panel->transform().SetPosition(Vector3(1, 2, 3));
    // The tagged object has to exist before this line: gm and the parent are expected to be set
    // when AddComponent returns, without a step.
    auto* p = panel->AddComponent<ParentGM>();
    EXPECT_EQ(p->gm.get(), gm);
    EXPECT_EQ(panel->transform().parent(), &gm->transform());
    EXPECT_EQ(panel->transform().position(), Vector3(1, 2, 3));   // the world place is kept

    TestEngine bare;
    GameObject* lone = bare.scene().CreateObject("Lone");
    // The first engine and its GameController are still alive here, so a null gm also shows that
    // the search doesn't reach into another scene.
    EXPECT_FALSE(lone->AddComponent<ParentGM>()->gm);
    EXPECT_EQ(lone->transform().parent(), nullptr);
}

TEST(UtilityScripts, ParAndFalseGoesUnderItsObjectSetBeforeItWakes) {
    TestEngine t;
    GameObject* holder = t.scene().CreateObject("Holder");
    // Between BeginBuild and EndBuild components are added without waking, which leaves time to
    // assign gm after AddComponent has returned. Outside a build the component would wake before
    // it had its target.
    t.scene().BeginBuild();
    GameObject* child = t.scene().CreateObject("Child");
    child->AddComponent<ParAndFalse>()->gm = holder;
    EXPECT_EQ(child->transform().parent(), nullptr);
    t.scene().EndBuild();
    EXPECT_EQ(child->transform().parent(), &holder->transform());
}

TEST(UtilityScripts, OsnovaNaMestoPutsTheObjectBackWhereItWasCreated) {
    TestEngine t;
    GameObject* parent = t.scene().CreateObject("Parent");
    GameObject* base = t.scene().CreateObject("Base", &parent->transform());
    base->transform().SetLocalPosition(Vector3(0, 1.5f, 2));
    // The place to return to is taken when the component is added, so the local position must be
    // set before this line and the disturbing one after it.
    auto* o = base->AddComponent<OsnovaNaMesto>();
    base->transform().SetLocalPosition(Vector3(9, 9, 9));
    parent->transform().SetPosition(Vector3(100, 0, 0));   // a local position: the parent may move
    // Restoring the old world position (0, 1.5, 2) under a parent now at x = 100 would give a
    // local x of -100; the expected 0 tells the two apart.
    o->OsnovaNA();
    EXPECT_EQ(base->transform().localPosition(), Vector3(0, 1.5f, 2));
}

TEST(UtilityScripts, UIAnimateEndsByDeactivatingItsObjectAlsoByMessage) {
    TestEngine t;
    GameObject* image = t.scene().CreateObject("Image");
    image->AddComponent<UIAnimate>();
    // The handler is found by its text name, so renaming it without changing this string would
    // break callers that use messages.
    image->SendMessage("OFF_Image");
    EXPECT_FALSE(image->activeSelf());
}

}  // namespace
