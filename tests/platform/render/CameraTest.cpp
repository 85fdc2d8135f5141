// CameraTest.cpp -- projection, screen and viewport mapping, rays, main camera.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "tests/support/TestEngine.h"

namespace {

// Checks a camera's projection matrices, point mappings, rays, pixel area and the choice of main
// camera against figures worked out by hand. The fixture gives each of its tests a fresh engine
// with one tagged perspective camera on a 1280 by 720 screen. Points are mostly placed relative to
// that camera, so the expected results don't depend on its tilted pose. Screen size and the camera
// list are reached through static calls, so the last test builds its own engine and looks at that
// list once the engine is gone.
class CameraFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Camera::SetScreenSize(1280, 720);
        GameObject* g = t.scene().CreateObject("cam");
        g->tag = "MainCamera";
        cam = g->AddComponent<Camera>();
        cam->fieldOfView = 60.0f;
        cam->nearClipPlane = 0.5f;
        cam->farClipPlane = 200.0f;
        // Off the origin and turned on two axes, so that no axis-aligned shortcut passes.
        g->transform().SetPosition(Vector3(3, 2, -1));
        g->transform().SetRotation(Quaternion::Euler(10, 30, 0));
    }
    // The distance counts from the camera's position, not from the near plane: Ahead(0.5f) lies on
    // the near plane and Ahead(200.0f) on the far one.
    Vector3 Ahead(float d) const { return cam->transform().position() + cam->transform().forward() * d; }

    TestEngine t;
    Camera* cam = nullptr;
};

TEST_F(CameraFixture, PointStraightAheadLandsAtTheScreenCentre) {
    // Three depths, because the perspective divide must leave the centre in place however far the
    // point is.
    for (float d : {1.0f, 7.5f, 150.0f}) {
        const Vector3 s = cam->WorldToScreenPoint(Ahead(d));
        EXPECT_NEAR(s.x, 640.0f, 1e-3f);
        EXPECT_NEAR(s.y, 360.0f, 1e-3f);
        EXPECT_NEAR(s.z, d, 1e-4f);   // z is the distance along the view direction
        const Vector3 v = cam->WorldToViewportPoint(Ahead(d));
        EXPECT_NEAR(v.x, 0.5f, 1e-6f);
        EXPECT_NEAR(v.y, 0.5f, 1e-6f);
    }
}

TEST_F(CameraFixture, NearAndFarMapToMinusOneAndOne) {
    const Matrix4x4 viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
    EXPECT_NEAR(viewProj.MultiplyPoint(Ahead(0.5f)).z, -1.0f, 1e-4f);
    EXPECT_NEAR(viewProj.MultiplyPoint(Ahead(200.0f)).z, 1.0f, 1e-4f);
    // The first product was built in perspective, so the matrices have to be fetched again after
    // the switch.
    cam->orthographic = true;
    const Matrix4x4 ortho = cam->projectionMatrix() * cam->worldToCameraMatrix();
    EXPECT_NEAR(ortho.MultiplyPoint(Ahead(0.5f)).z, -1.0f, 1e-4f);
    EXPECT_NEAR(ortho.MultiplyPoint(Ahead(200.0f)).z, 1.0f, 1e-4f);
}

TEST_F(CameraFixture, MatricesAgreeWithScreenMapping) {
    // The corner of the view at distance 10: clip x and y are +-1 there.
    const Vector3 corner = cam->ViewportToWorldPoint(Vector3(1, 0, 10));
    // Viewport 0 to 1 becomes -1 to 1: x = 1 gives 2 * 1 - 1 = 1, and y = 0, the bottom edge,
    // gives -1.
    const Vector3 ndc = (cam->projectionMatrix() * cam->worldToCameraMatrix()).MultiplyPoint(corner);
    EXPECT_NEAR(ndc.x, 1.0f, 1e-4f);
    EXPECT_NEAR(ndc.y, -1.0f, 1e-4f);
    EXPECT_EQ(cam->worldToCameraMatrix().MultiplyPoint3x4(cam->transform().position()), Vector3::zero());
    // Looking down +z in camera space.
    EXPECT_NEAR(cam->worldToCameraMatrix().MultiplyPoint3x4(Ahead(4)).z, 4.0f, 1e-5f);
}

TEST_F(CameraFixture, ScreenAndWorldPointsRoundTrip) {
    // Two opposite corners, an off-centre point, and the centre exactly on the near plane.
    const Vector3 screens[] = {{100, 200, 15}, {0, 0, 1}, {1280, 720, 80}, {640, 360, 0.5f}};
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        for (const Vector3& s : screens) {
            const Vector3 w = cam->ScreenToWorldPoint(s);
            const Vector3 back = cam->WorldToScreenPoint(w);
            EXPECT_NEAR(back.x, s.x, 2e-3f) << (ortho ? "ortho" : "persp");
            EXPECT_NEAR(back.y, s.y, 2e-3f);
            EXPECT_NEAR(back.z, s.z, 1e-4f);
        }
    }
}

TEST_F(CameraFixture, ScreenPointRayPassesThroughThePoint) {
    const Vector3 screen(200, 500, 0);
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        const Ray ray = cam->ScreenPointToRay(screen);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, 0.5f, 1e-4f);   // starts on the near plane
        // Only x and y are compared: depth grows along the ray while the pixel stays the same.
        for (float d : {0.0f, 5.0f, 60.0f}) {
            const Vector3 s = cam->WorldToScreenPoint(ray.GetPoint(d));
            EXPECT_NEAR(s.x, 200.0f, 5e-3f);
            EXPECT_NEAR(s.y, 500.0f, 5e-3f);
        }
    }
    // Without perspective the rays are parallel, so even this off-centre pixel looks straight
    // along forward.
    cam->orthographic = true;
    EXPECT_EQ(cam->ScreenPointToRay(screen).direction, cam->transform().forward());
}

TEST_F(CameraFixture, EdgesOfTheFieldOfViewAreTheScreenEdges) {
    // Straight ahead 10 units, then up by 10 tan(30 deg): the top edge of a 60 degree view.
    const Vector3 top = Ahead(10) + cam->transform().up() * (10.0f * std::tan(30.0f * Mathf::Deg2Rad));
    // The 60 degrees are the full vertical angle, hence 30 from the centre line to the edge.
    EXPECT_NEAR(cam->WorldToScreenPoint(top).y, 720.0f, 1e-2f);
    EXPECT_NEAR(cam->aspect(), 1280.0f / 720.0f, 1e-6f);
}

TEST_F(CameraFixture, AspectAndPixelsFollowRectAndTarget) {
    cam->rect = Rect(0.75f, 0.0f, 0.25f, 0.5f);   // bottom-right corner, a minimap
    // The rect is in fractions of the target: 0.75 * 1280 = 960, 0.25 * 1280 = 320, 0.5 * 720 =
    // 360.
    EXPECT_EQ(cam->pixelRect(), Rect(960, 0, 320, 360));
    EXPECT_NEAR(cam->aspect(), 320.0f / 360.0f, 1e-6f);
    // Screen points count from the corner of the whole screen, so the rect's left edge is added to
    // half its width.
    EXPECT_NEAR(cam->WorldToScreenPoint(Ahead(3)).x, 960.0f + 160.0f, 1e-3f);
    cam->targetTexture = std::make_shared<RenderTexture>(256, 128);
    // The texture's size now replaces the screen's: 0.75 * 256 = 192, 0.25 * 256 = 64, 0.5 * 128 =
    // 64.
    EXPECT_EQ(cam->pixelRect(), Rect(192, 0, 64, 64));
    cam->SetAspect(2.0f);
    // A set aspect overrides the 64 / 64 of the pixel area until it is reset.
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    cam->rect = Rect(0.5f, 0.5f, 2.0f, 2.0f);   // past the edge: clamped to the target
    // From x = 128 only 256 - 128 = 128 pixels remain, and from y = 64 only 64.
    EXPECT_EQ(cam->pixelRect(), Rect(128, 64, 128, 64));
}

TEST_F(CameraFixture, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), cam);
    GameObject* other = t.scene().CreateObject("minimap");
    Camera* mini = other->AddComponent<Camera>();
    // Made second but sorted first, which shows that the list goes by depth and not by age.
    mini->depth = -1.0f;
    EXPECT_EQ(Camera::main(), cam);   // untagged never counts
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], mini);   // lower depth first
    EXPECT_EQ(all[1], cam);

    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Changing the tag is enough; the camera need not be enabled again to be found.
    other->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), mini);
    cam->SetEnabled(true);
    EXPECT_EQ(Camera::main(), mini);   // enabled earlier now
    other->SetActive(false);
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST(Camera, NoCamerasRemainAfterTheSceneEnds) {
    {
        // The inner scope ends the engine before the checks, so a camera left in the static list
        // would show up as a stale pointer.
        TestEngine t;
        GameObject* g = t.scene().CreateObject("cam");
        g->tag = "MainCamera";
        g->AddComponent<Camera>();
        EXPECT_NE(Camera::main(), nullptr);
    }
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}

}  // namespace
