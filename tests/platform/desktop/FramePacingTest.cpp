// FramePacingTest.cpp -- frame-rate cap deadlines and the rolling frame statistics.
#include <gtest/gtest.h>

#include "platform/desktop/FramePacer.h"
#include "platform/desktop/FrameStats.h"

namespace {

TEST(FramePacer, WaitsTheRestOfEachPeriodWithoutDrift) {
    FramePacer pacer;
    // 100 fps: 10 ms periods. A frame done 3 ms into its period waits the other 7 ms.
    EXPECT_NEAR(pacer.WaitAfterFrame(0.003, 100), 0.010, 1e-12);   // cadence starts at 0.003
    // The sleep overshot by 1 ms (woke at 0.014) and the frame took 2 ms: the next deadline is
    // still 0.023, one period after the last, not one period after waking.
    EXPECT_NEAR(pacer.WaitAfterFrame(0.016, 100), 0.007, 1e-12);
    EXPECT_NEAR(pacer.WaitAfterFrame(0.030, 100), 0.003, 1e-12);   // deadline 0.033
}

TEST(FramePacer, LateFrameStartsANewCadenceInsteadOfABurst) {
    FramePacer pacer;
    pacer.WaitAfterFrame(0.0, 100);                    // deadline 0.010
    EXPECT_EQ(pacer.WaitAfterFrame(0.050, 100), 0.0);  // 40 ms late: go at once
    // The new cadence counts from the late frame, so the next frame waits a full period again
    // rather than running four frames back to back to catch up.
    EXPECT_NEAR(pacer.WaitAfterFrame(0.050, 100), 0.010, 1e-12);
}

TEST(FramePacer, NoCapNeverWaitsAndRateChangeRestarts) {
    FramePacer pacer;
    EXPECT_EQ(pacer.WaitAfterFrame(1.0, -1), 0.0);   // -1: left to vsync
    EXPECT_EQ(pacer.WaitAfterFrame(1.0, 0), 0.0);
    EXPECT_NEAR(pacer.WaitAfterFrame(1.0, 50), 0.020, 1e-12);
    // Switching to 100 fps counts from now, not from the old 50 fps deadline.
    EXPECT_NEAR(pacer.WaitAfterFrame(1.001, 100), 0.010, 1e-12);
}

TEST(FrameStats, AveragesTheLastSixtyFrames) {
    FrameStats stats;
    EXPECT_EQ(stats.framesPerSecond(), 0.0);   // nothing recorded yet
    for (int i = 0; i < 60; ++i) stats.Record(0.040, 10);
    for (int i = 0; i < 60; ++i) stats.Record(0.010, 12);
    // The 40 ms frames have left the window entirely.
    EXPECT_NEAR(stats.averageMilliseconds(), 10.0, 1e-9);
    EXPECT_NEAR(stats.framesPerSecond(), 100.0, 1e-6);
    EXPECT_NEAR(stats.worstMilliseconds(), 10.0, 1e-9);
    EXPECT_EQ(stats.lastDrawCalls(), 12);
    EXPECT_EQ(stats.framesRecorded(), 120);
}

TEST(FrameStats, PartialWindowAveragesOnlyWhatWasRecorded) {
    FrameStats stats;
    stats.Record(0.010, 1);
    stats.Record(0.030, 2);
    EXPECT_NEAR(stats.averageMilliseconds(), 20.0, 1e-9);   // (10 + 30) / 2, not over 60 slots
    EXPECT_NEAR(stats.worstMilliseconds(), 30.0, 1e-9);
}

}  // namespace
