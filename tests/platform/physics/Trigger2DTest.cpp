// Trigger2DTest.cpp -- 2D rectangles and discs: overlap and the 2D trigger reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ShapeOverlap2D.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsWorld.h"

namespace {

using Log = std::vector<std::string>;

// Builds the two unit axes of a rectangle turned counter-clockwise, then passes half sizes. A turn
// of 45 degrees gives the axes (0.707, 0.707) and (-0.707, 0.707).
WorldShape2D Rect(Vector2 c, Vector2 size, float turn_deg = 0) {
    float r = turn_deg * 3.14159265f / 180.0f;
    const Vector2 axes[2] = {{std::cos(r), std::sin(r)}, {-std::sin(r), std::cos(r)}};
    return WorldShape2D::Rect(c, axes, size * 0.5f);
}

TEST(ShapeOverlap2D, RectanglesAndDiscs) {
    struct Case {
        const char* what;
        WorldShape2D s, t;
        bool meet;
    };
    // Touching counts as meeting: half widths 1 + 1 equal the distance 2. The turned square
    // reaches 0.707 + 0.5 = 1.207, past 1.2, while the unturned one reaches only 1.0. For the
    // diamond, points satisfy x + y <= 0.707, but the square's nearest corner (0.45, 0.45) sums to
    // 0.9.
    const std::vector<Case> cases = {
        {"side by side with a shared edge", Rect({0, 0}, {2, 2}), Rect({2, 0}, {2, 2}), true},
        {"side by side with a gap", Rect({0, 0}, {2, 2}), Rect({2.01f, 0}, {2, 2}), false},
        // A unit square turned 45 degrees reaches 0.707 along x.
        {"turned square reaching a neighbour", Rect({0, 0}, {1, 1}, 45), Rect({1.2f, 0}, {1, 1}), true},
        {"unturned square short of it", Rect({0, 0}, {1, 1}), Rect({1.2f, 0}, {1, 1}), false},
        // Diamond and square corner to corner: bounds overlap, the diamond's edge separates them.
        {"diamond beside a square's corner", Rect({0, 0}, {1, 1}, 45), Rect({0.95f, 0.95f}, {1, 1}), false},
        {"disc at a rectangle's side", WorldShape2D::Circle({1.5f, 0}, 0.5f), Rect({0, 0}, {2, 2}), true},
        // Corner (1, 1) is sqrt(0.5) = 0.707 from (1.5, 1.5).
        {"disc off a rectangle's corner", WorldShape2D::Circle({1.5f, 1.5f}, 0.7f), Rect({0, 0}, {2, 2}), false},
        {"discs touching", WorldShape2D::Circle({0, 0}, 1), WorldShape2D::Circle({0, 1.5f}, 0.5f), true},
        {"discs apart", WorldShape2D::Circle({0, 0}, 1), WorldShape2D::Circle({0, 1.6f}, 0.5f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapeOverlap2D::Overlaps(c.s, c.t), c.meet) << c.what;
        // The answer must not depend on argument order, which matters most for pairs of different
        // kinds, such as a disc and a rectangle.
        EXPECT_EQ(ShapeOverlap2D::Overlaps(c.t, c.s), c.meet) << c.what << " (swapped)";
    }
}

TEST(Trigger2DReports, CarouselItemEntersStaysAndLeavesTheSelection) {
    PhysicsWorld w;
    auto* selection = w.Make<BoxCollider2D>("selection", {0, 0, 0}, true);
    selection->size = {100, 100};
    // The item is not a trigger itself; one trigger in the pair is enough for both objects to get
    // reports.
    auto* item = w.Make<BoxCollider2D>("item", {300, 0, 0}, false);
    item->size = {80, 80};
    EXPECT_EQ(w.Step(), Log{});
    item->transform().SetPosition({80, 10, 0});   // edges at 40 and 50: overlapping by 10
    // The step that finds a new pair reports Enter to both sides and then Stay to both, so Stay
    // does not wait for the next step.
    EXPECT_EQ(w.Step(), (Log{"selection Enter2D item", "item Enter2D selection", "selection Stay2D item",
                             "item Stay2D selection"}));
    item->transform().SetPosition({-300, 0, 0});
    // The step that finds the pair parted logs Exit alone, with no last Stay.
    EXPECT_EQ(w.Step(), (Log{"selection Exit2D item", "item Exit2D selection"}));
}

TEST(Trigger2DReports, DepthIsIgnoredAndTurnAboutZCounts) {
    PhysicsWorld w;
    auto* bar = w.Make<BoxCollider2D>("bar", {0, 0, 0}, true);
    bar->size = {4, 0.2f};
    // The dot covers y from 1.3 to 1.7. The flat bar reaches only y = 0.1, but after the quarter
    // turn its half length of 2 points along y and covers the dot.
    w.Make<CircleCollider2D>("dot", {0, 1.5f, 50}, false)->radius = 0.2f;   // z 50 does not matter
    EXPECT_EQ(w.Step(), Log{});
    bar->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(w.Step(), (Log{"bar Enter2D dot", "dot Enter2D bar", "bar Stay2D dot", "dot Stay2D bar"}));
    // One overlapping pair counts once, even though it produced four log entries.
    EXPECT_EQ(w.physics->contact2DCount(), 1u);
}

TEST(Trigger2DReports, TwoDAndThreeDNeverMeet) {
    PhysicsWorld w;
    w.Make<BoxCollider2D>("flat", {0, 0, 0}, true);
    w.Make<SphereCollider>("ball", {0, 0, 0}, true);
    EXPECT_EQ(w.Step(), Log{});
    // Both colliders are registered, each in its own count, so the empty log comes from the 2D and
    // 3D sets being kept apart and not from a collider that was never added.
    EXPECT_EQ(w.physics->colliderCount(), 1u);
    EXPECT_EQ(w.physics->collider2DCount(), 1u);
}

TEST(Trigger2DReports, DeactivationAndDisablingReportNoExit) {
    PhysicsWorld w;
    auto* selection = w.Make<BoxCollider2D>("selection", {0, 0, 0}, true);
    auto* item = w.Make<CircleCollider2D>("item", {0.2f, 0, 0}, false);
    w.Step();
    item->gameObject().SetActive(false);
    EXPECT_EQ(w.Step(), Log{});
    item->gameObject().SetActive(true);
    // Enter comes first again, so deactivating dropped the pair silently; a remembered pair would
    // have logged Stay here. The earlier step's entries are gone because Step clears the log.
    EXPECT_EQ(w.Step().front(), "selection Enter2D item");
    // Disabling the collider alone, with its object still active, ends the contact just as
    // quietly.
    selection->SetEnabled(false);
    EXPECT_EQ(w.Step(), Log{});
}

TEST(Trigger2DReports, BoundsSpanTheTurnedRectangle) {
    PhysicsWorld w;
    auto* r = w.Make<BoxCollider2D>("r", {10, 20, 3}, true);
    r->size = {2, 2};
    r->transform().SetRotation(Quaternion::Euler(0, 0, 45));
    // No step runs before this call, so the bounds have to follow the size and rotation that were
    // just set.
    Bounds b = r->bounds();
    // Half diagonal sqrt(2) on both x and y; no depth at the object's z.
    EXPECT_EQ(b.center, Vector3(10, 20, 3));
    EXPECT_EQ(b.extents, Vector3(std::sqrt(2.0f), std::sqrt(2.0f), 0));
}

}  // namespace
