// WorldMatrixTest.cpp -- the quick world matrices match the transform's own.
#include <gtest/gtest.h>

#include "platform/render/WorldMatrix.h"
#include "tests/support/TestEngine.h"

namespace {

// A three-level chain of transforms is turned into a world matrix along two routes, and both must
// agree with the transform's own localToWorldMatrix(). The first asks for the leaf directly; the
// second joins its parent's world matrix with its local one.
TEST(WorldMatrix, MatchesTheTransformChain) {
    TestEngine t;
    GameObject* a = t.scene().CreateObject("a");
    GameObject* b = t.scene().CreateObject("b", &a->transform());
    GameObject* c = t.scene().CreateObject("c", &b->transform());
    a->transform().SetLocalPosition({1, 2, 3});
    a->transform().SetLocalRotation(Quaternion::Euler(20, 40, 60));
    // Uneven scale above rotated children shears the result, which a plain position, rotation and
    // scale could not express.
    a->transform().SetLocalScale({2, 1, 0.5f});
    b->transform().SetLocalPosition({-4, 0, 7});
    b->transform().SetLocalRotation(Quaternion::Euler(-35, 170, 5));
    c->transform().SetLocalPosition({0.5f, 0.25f, -1});
    c->transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
    c->transform().SetLocalScale({3, 3, 3});
    const Matrix4x4 expected = c->transform().localToWorldMatrix();
    const Matrix4x4 got = WorldMatrix::Of(c->transform());
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(got.m[i], expected.m[i], 1e-4f) << "element " << i;
    // The parent stands on the left; swapped, the child's offset would not be turned and scaled by
    // its parents.
    const Matrix4x4 under = WorldMatrix::MultiplyAffine(WorldMatrix::Of(b->transform()), WorldMatrix::Local(c->transform()));
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(under.m[i], expected.m[i], 1e-4f) << "element " << i;
}

}  // namespace
