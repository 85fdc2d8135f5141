// SwipeThrowTest.cpp -- which swipes throw, and the yaw's sign and size.
#include <gtest/gtest.h>

#include <numbers>

#include "creatures/SwipeThrow.h"

namespace {

// Runs swipes, each a start and a release point, through SwipeThrow::From, which answers a yaw and
// a length, or nothing when the swipe does not throw. The zones of a 1280 x 720 screen, shared by
// the tests here, limit where a swipe may start. The release point is not held to them: it only
// has to be higher than the start, and its side of the middle gives the yaw its sign.
const SwipeThrow::Zones kZones = SwipeThrow::Zones::For(1280, 720);

TEST(SwipeThrow, ZonesAreWholePixelPercentages) {
    EXPECT_EQ(kZones.width_left, 409.0f);    // 1280 x 32 / 100 = 409.6, integer division
    // 1280 x 67 / 100 = 857.6, cut to 857.
    EXPECT_EQ(kZones.width_right, 857.0f);
    EXPECT_EQ(kZones.polovina, 640.0f);
    EXPECT_EQ(kZones.hight, 288.0f);
}

TEST(SwipeThrow, OnlyAnUpwardSwipeStartingInTheLowerMiddleThrows) {
    struct Case {
        const char* what;
        Vector2 down, up;
        bool throws;
    };
    // The limits themselves lie outside the zone: in whole pixels a start needs x from 410 to 856
    // and y below 288.
    const Case cases[] = {
        {"straight up from the middle", {640, 100}, {640, 500}, true},
        {"starts left of the zone", {400, 100}, {400, 500}, false},
        {"starts on the left edge", {409, 100}, {409, 500}, false},
        {"starts just inside the left edge", {410, 100}, {410, 500}, true},
        {"starts right of the zone", {860, 100}, {860, 500}, false},
        {"starts on the right edge", {857, 100}, {857, 500}, false},
        {"starts above 40 % of the height", {640, 300}, {640, 600}, false},
        {"starts on the height line", {640, 288}, {640, 600}, false},
        {"moves down", {640, 200}, {640, 50}, false},
        {"does not move", {640, 200}, {640, 200}, false},
        {"flat sideways", {640, 200}, {900, 200}, false},
        {"ends anywhere above its start", {500, 10}, {1270, 700}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(SwipeThrow::From(c.down, c.up, kZones).has_value(), c.throws) << c.what;
}

TEST(SwipeThrow, YawGrowsWithTheSidewaysShareAndTurnsLeftOnTheLeftHalf) {
    struct Case {
        const char* what;
        Vector2 down, up;
        float yaw;
    };
    // Degrees of yaw for a sideways share of 1, about 89.13; the 3-4-5 swipe turns 0.6 x 89.13 =
    // 53.5. A throw has to rise, so the share stays below 1 and this value is never reached.
    const float k = 280.0f / std::numbers::pi_v<float>;
    const Case cases[] = {
        {"vertical", {640, 100}, {640, 500}, 0.0f},
        {"right, 3-4-5", {600, 100}, {900, 500}, 0.6f * k},      // |dx| / L = 300 / 500
        {"left, 3-4-5", {800, 100}, {500, 500}, -0.6f * k},
        // Released right of the middle though it moved left: the sign follows the release side.
        {"moved left, released right", {850, 100}, {700, 500}, (150.0f / 427.2002f) * k},
        {"nearly sideways", {420, 100}, {1270, 101}, 0.9999993f * k},   // about 89.1 degrees
    };
    for (const Case& c : cases) {
        const auto t = SwipeThrow::From(c.down, c.up, kZones);
        // Ends the test before an empty result could be dereferenced below.
        ASSERT_TRUE(t) << c.what;
        EXPECT_NEAR(t->ugol_swipe, c.yaw, 1e-3f) << c.what;
        EXPECT_FLOAT_EQ(t->dlina_swipe, Vector2::Distance(c.down, c.up)) << c.what;
    }
}

}  // namespace
