// PlayFrameTimerTest.cpp -- which frames are timed, and the median and p99 of their times.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/PlayFrameTimer.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(PlayFrameTimer, MedianAndNearestRankPercentile) {
    struct Case {
        std::vector<double> values;
        double median, p99;
    };
    const Case cases[] = {
        {{}, 0.0, 0.0},                      // no play frame at all
        {{5.0}, 5.0, 5.0},
        {{3.0, 1.0, 2.0}, 2.0, 3.0},         // order does not matter
        {{4.0, 1.0, 3.0, 2.0}, 2.5, 4.0},    // even count: mean of the middle two
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PlayFrameTimer::Median(c.values), c.median);
        EXPECT_DOUBLE_EQ(PlayFrameTimer::Percentile(c.values, 99.0), c.p99);
    }
    // 200 values 1..200: the 99th percentile is the 198th smallest (ceil(0.99 * 200)).
    std::vector<double> ramp;
    for (int i = 200; i >= 1; --i) ramp.push_back(i);
    EXPECT_DOUBLE_EQ(PlayFrameTimer::Percentile(ramp, 99.0), 198.0);
    EXPECT_DOUBLE_EQ(PlayFrameTimer::Percentile(ramp, 100.0), 200.0);
    EXPECT_DOUBLE_EQ(PlayFrameTimer::Median(ramp), 100.5);
}

TEST(PlayFrameTimer, TimesOnlyFramesThatBeginInPlay) {
    TestEngine t;
    bool in_play = false;
    auto* timer = t.engine().AddSystem(
        std::make_unique<PlayFrameTimer>([&] { return in_play; }, PlayFrameTimer::Clock::now()));
    t.Step(5);
    EXPECT_TRUE(timer->playFrameMilliseconds().empty());
    EXPECT_FALSE(timer->loadingWallSeconds());
    in_play = true;
    t.Step(3);
    ASSERT_EQ(timer->playFrameMilliseconds().size(), 3u);
    for (double ms : timer->playFrameMilliseconds()) EXPECT_GE(ms, 0.0);
    ASSERT_TRUE(timer->loadingWallSeconds());
    const double loaded = *timer->loadingWallSeconds();
    EXPECT_GE(loaded, 0.0);
    t.Step();
    EXPECT_EQ(*timer->loadingWallSeconds(), loaded);   // the first play frame's, kept
}

}  // namespace
