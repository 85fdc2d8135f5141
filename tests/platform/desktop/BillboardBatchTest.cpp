// BillboardBatchTest.cpp -- sprite quads around their pivot and particle quads facing the camera.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Core.h"
#include "platform/desktop/BillboardBatch.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "tests/support/TestEngine.h"

namespace {

Vector3 Corner(const BillboardBatch& b, size_t vertex) {
    const auto& g = b.geometry();
    return {g[vertex * 8], g[vertex * 8 + 1], g[vertex * 8 + 2]};
}

Vector2 UvOf(const BillboardBatch& b, size_t vertex) {
    const auto& g = b.geometry();
    return {g[vertex * 8 + 6], g[vertex * 8 + 7]};
}

class BillboardBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* obj = t.scene().CreateObject("sprite");
        sprite = obj->AddComponent<SpriteRenderer>();
        // 32 x 16 texels at 16 per unit: 2 x 1 units, pivot at the bottom-left quarter.
        sprite->sprite = Sprite::Create(std::make_shared<Texture2D>(64, 16), Rect(0, 0, 32, 16), Vector2(0.25f, 0.5f), 16.0f);
        sprite->color = Color(1, 0, 0, 0.5f);
    }
    TestEngine t;
    SpriteRenderer* sprite = nullptr;
    BillboardBatch batch;
};

TEST_F(BillboardBatchTest, SpriteQuadSitsAroundItsPivotInWorldSpace) {
    const Matrix4x4 model = Matrix4x4::TRS(Vector3(10, 0, 0), Quaternion::identity(), Vector3::one());
    const BillboardBatch::Range r = batch.AppendSprite(*sprite, model);
    EXPECT_EQ(r.first, 0u);
    EXPECT_EQ(r.count, 6u);   // two triangles
    // x from -0.25 * 2 to 0.75 * 2, y from -0.5 to 0.5, moved 10 along x.
    EXPECT_EQ(Corner(batch, 0), Vector3(9.5f, -0.5f, 0));
    EXPECT_EQ(Corner(batch, 2), Vector3(11.5f, 0.5f, 0));
    // The sprite's rect is the left half of the texture.
    EXPECT_EQ(UvOf(batch, 0), Vector2(0, 0));
    EXPECT_EQ(UvOf(batch, 2), Vector2(0.5f, 1));
    // Colour bytes: red at half alpha (0.5 rounds to 128).
    EXPECT_EQ(std::vector<uint8_t>(batch.colors().begin(), batch.colors().begin() + 4),
              (std::vector<uint8_t>{255, 0, 0, 128}));
}

TEST_F(BillboardBatchTest, FlipMirrorsThePictureAboutThePivot) {
    sprite->flipX = true;
    batch.AppendSprite(*sprite, Matrix4x4::identity());
    // Corner 0 is now on the left again (winding kept) and shows the picture's right edge.
    EXPECT_EQ(Corner(batch, 0), Vector3(-1.5f, -0.5f, 0));
    EXPECT_EQ(Corner(batch, 1), Vector3(0.5f, -0.5f, 0));
    EXPECT_EQ(UvOf(batch, 0), Vector2(0.5f, 0));
    EXPECT_EQ(UvOf(batch, 1), Vector2(0, 0));
}

TEST_F(BillboardBatchTest, EmptySpriteAddsNothing) {
    sprite->sprite.reset();
    EXPECT_EQ(batch.AppendSprite(*sprite, Matrix4x4::identity()).count, 0u);
    EXPECT_EQ(batch.vertexCount(), 0u);
}

TEST_F(BillboardBatchTest, ParticlesFaceTheCamerasAxes) {
    t.scene().BeginBuild();
    GameObject* obj = t.scene().CreateObject("fx");
    obj->transform().SetPosition(Vector3(0, 5, 0));
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->useAutoRandomSeed = false;
    ps->randomSeed = 3;
    ps->startSpeed = 0.0f;
    ps->startSize = 2.0f;
    ps->shape.radius = 0.0f;
    t.scene().EndBuild();
    ps->Emit(2);
    ASSERT_EQ(ps->particleCount(), 2);
    // A camera looking along +x: its right is -z and its up is +y.
    const BillboardBatch::Range r = batch.AppendParticles(*ps, Vector3(0, 0, -1), Vector3(0, 1, 0));
    EXPECT_EQ(r.count, 12u);
    const Vector3 c = ps->simulationToWorldMatrix().MultiplyPoint3x4(ps->particles()[0].position);
    EXPECT_EQ(Corner(batch, 0), c + Vector3(0, -1, 1));    // -right - up, half the size each
    EXPECT_EQ(Corner(batch, 2), c + Vector3(0, 1, -1));    // +right + up
}

}  // namespace
