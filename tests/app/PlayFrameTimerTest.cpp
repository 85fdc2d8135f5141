// PlayFrameTimerTest.cpp -- which frames are timed, and the figures the bounded histogram gives back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "app/FrameTimeHistogram.h"
#include "app/MemoryProbe.h"
#include "app/PlayFrameTimer.h"
#include "tests/support/TestEngine.h"

namespace {

// The nearest-rank percentile of the values themselves, the figure the histogram approximates.
double ExactPercentile(std::vector<double> values, double percent) {
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(percent / 100.0 * static_cast<double>(values.size()));
    return values[static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(values.size()))) - 1];
}

// Within the bins' resolution above the exact figure (the first bin's edge below it), never below.
void ExpectNear(double got, double exact) {
    EXPECT_GE(got, exact);
    EXPECT_LE(got, std::max(exact * (1.0 + FrameTimeHistogram::kResolution), FrameTimeHistogram::kMinMs) + 1e-12);
}

TEST(FrameTimeHistogram, SmallCasesGiveNearestRankFiguresToTheResolution) {
    struct Case {
        std::vector<double> values;
        double median, p99, max;
        long long slow;
    };
    const Case cases[] = {
        {{}, 0.0, 0.0, 0.0, 0},               // no play frame at all
        {{5.0}, 5.0, 5.0, 5.0, 0},            // one frame: every percentile is the frame itself
        {{3.0, 1.0, 2.0}, 2.0, 3.0, 3.0, 0},  // order does not matter
        {{4.0, 1.0, 3.0, 2.0}, 2.0, 4.0, 4.0, 0},   // even count: the lower middle (nearest rank)
        {{0.0, 0.0005, 0.0}, 0.0, 0.0005, 0.0005, 0},   // under the first edge: one bin, the slowest bounds it
        {{49.99, 50.0, 120.0}, 50.0, 120.0, 120.0, 2},    // 50 ms itself is a hang
        {{1.0, 40000.0}, 1.0, 40000.0, 40000.0, 1},        // past the last bin: the slowest is exact
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.values));
        FrameTimeHistogram h;
        for (double v : c.values) h.Record(v);
        EXPECT_EQ(h.count(), static_cast<long long>(c.values.size()));
        EXPECT_DOUBLE_EQ(h.max(), c.max);
        EXPECT_EQ(h.slowCount(), c.slow);
        ExpectNear(h.Percentile(50.0), c.median);
        ExpectNear(h.Percentile(99.0), c.p99);
        EXPECT_DOUBLE_EQ(h.Percentile(100.0), c.max);
    }
}

TEST(FrameTimeHistogram, AnHourOfFramesKeepsItsFiguresInAFixedSpace) {
    // 360 000 frames (an hour at 100 fps) of a seeded mix: mostly fast, a tail of slow ones and
    // a few hangs, the shape the soak sees.
    std::mt19937 rng(20261225);
    std::lognormal_distribution<double> frame(std::log(0.07), 0.5);
    std::uniform_real_distribution<double> hang(50.0, 80.0);
    std::vector<double> values;
    for (int i = 0; i < 360000; ++i) values.push_back(i % 40000 == 39999 ? hang(rng) : frame(rng));
    auto h_owner = std::make_unique<FrameTimeHistogram>();
    FrameTimeHistogram& h = *h_owner;
    // The hour takes no heap beyond the histogram itself (a list of the times would take 2.9 MB).
    const long long heap_before = LiveHeapBytes();
    for (double ms : values) h.Record(ms);
    EXPECT_LT(LiveHeapBytes() - heap_before, 1024);
    EXPECT_LT(sizeof(FrameTimeHistogram), 16u * 1024u);
    EXPECT_EQ(h.count(), 360000);
    EXPECT_EQ(h.slowCount(), 9);
    EXPECT_DOUBLE_EQ(h.max(), *std::max_element(values.begin(), values.end()));
    for (double p : {50.0, 90.0, 99.0, 99.9, 99.999}) {
        SCOPED_TRACE(p);
        ExpectNear(h.Percentile(p), ExactPercentile(values, p));
    }
}

TEST(PlayFrameTimer, TimesOnlyFramesThatBeginInPlay) {
    TestEngine t;
    bool in_play = false;
    auto* timer = t.engine().AddSystem(
        std::make_unique<PlayFrameTimer>([&] { return in_play; }, PlayFrameTimer::Clock::now()));
    t.Step(5);
    EXPECT_EQ(timer->playFrames().count(), 0);
    EXPECT_FALSE(timer->loadingWallSeconds());
    in_play = true;
    t.Step(3);
    EXPECT_EQ(timer->playFrames().count(), 3);
    EXPECT_GE(timer->playFrames().Percentile(50.0), 0.0);
    ASSERT_TRUE(timer->loadingWallSeconds());
    const double loaded = *timer->loadingWallSeconds();
    EXPECT_GE(loaded, 0.0);
    t.Step();
    EXPECT_EQ(*timer->loadingWallSeconds(), loaded);   // the first play frame's, kept
}

}  // namespace
