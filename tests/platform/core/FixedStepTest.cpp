// FixedStepTest.cpp -- the number of fixed steps keeps pace with the scaled clock.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/core/FixedStepCounter.h"
#include "platform/core/Time.h"
#include "tests/support/TestEngine.h"

namespace {

// Uniform in [lo, hi) from a seeded engine whose output the standard fixes (its distributions
// it does not).
double Uniform(std::mt19937& gen, double lo, double hi) { return lo + (hi - lo) * (gen() / 4294967296.0); }

class StepCounter : public Component {
public:
    long steps = 0;
    void FixedUpdate() override { ++steps; }
};

// Sets the fixed step for one case and puts the engine's default back afterwards.
class FixedStepScope {
public:
    explicit FixedStepScope(float step) : saved_(Time::fixedDeltaTime) { Time::fixedDeltaTime = step; }
    ~FixedStepScope() { Time::fixedDeltaTime = saved_; }

private:
    float saved_;
};

TEST(FixedSteps, CountIsTheElapsedTimeInWholeStepsForEveryFrameMix) {
    struct Case {
        const char* what;
        float step;
        std::vector<double> frames;   // repeated in turn
        long frameCount;
        long steps;
    } cases[] = {
        {"frames as long as the step", 1.0f / 30.0f, {1.0 / 30.0}, 400, 400},
        {"two frame lengths in turn", 0.02f, {0.01, 0.02}, 100000, 75000},
        {"the runner's 0.01 s frames", 0.02f, {0.01}, 100001, 50000},
        {"frames shorter than the step, not dividing it", 1.0f / 60.0f, {1.0 / 144.0}, 14400, 6000},
        // Capped at Time::maximumDeltaTime (0.3333333 s): 16 steps of 0.02 s fit, not 50.
        {"one long frame", 0.02f, {1.0}, 1, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixedStepScope scope(c.step);
        TestEngine t;
        auto* counter = t.scene().CreateObject("counter")->AddComponent<StepCounter>();
        for (long i = 0; i < c.frameCount; ++i) t.engine().Step(c.frames[static_cast<size_t>(i) % c.frames.size()]);
        EXPECT_EQ(counter->steps, c.steps);
    }
}

TEST(FixedSteps, RandomFrameLengthsNeverLeaveTheClockByAStep) {
    FixedStepScope scope(0.02f);
    std::mt19937 gen(77);
    TestEngine t;
    auto* counter = t.scene().CreateObject("counter")->AddComponent<StepCounter>();
    for (int i = 0; i < 50000; ++i) {
        t.engine().Step(Uniform(gen, 0.001, 0.05));
        // Only a step ending within rounding of the clock may go either way.
        const double whole = Time::timeAsDouble() / 0.02;
        ASSERT_GE(counter->steps, static_cast<long>(std::floor(whole - 1e-6))) << "frame " << i;
        ASSERT_LE(counter->steps, static_cast<long>(std::floor(whole + 1e-6))) << "frame " << i;
    }
}

TEST(FixedSteps, PauseStopsThemAndANewStepCountsOnFromTheFixedTimeReached) {
    FixedStepScope scope(0.02f);
    TestEngine t;
    auto* counter = t.scene().CreateObject("counter")->AddComponent<StepCounter>();
    t.Step(10);   // 0.1 s
    EXPECT_EQ(counter->steps, 5);
    Time::timeScale = 0.0f;
    t.Step(100);
    EXPECT_EQ(counter->steps, 5);
    Time::timeScale = 1.0f;
    Time::fixedDeltaTime = 0.05f;
    t.Step(30);   // 0.4 s -> 0.3 s more of steps
    EXPECT_EQ(counter->steps, 5 + 6);
    EXPECT_DOUBLE_EQ(Time::fixedTime, 0.4f);
}

TEST(FixedStepCounter, FloatStepStandsForTheSimplestFractionItRoundsFrom) {
    EXPECT_EQ(FixedStepCounter::IntendedStep(1.0f / 30.0f), 1.0 / 30.0);
    EXPECT_EQ(FixedStepCounter::IntendedStep(0.02f), 0.02);
    EXPECT_EQ(FixedStepCounter::IntendedStep(1.0f / 144.0f), 1.0 / 144.0);
    EXPECT_EQ(FixedStepCounter::IntendedStep(2.0f), 2.0);
    EXPECT_EQ(FixedStepCounter::IntendedStep(0.0f), 0.0);
    EXPECT_EQ(FixedStepCounter::IntendedStep(-0.02f), 0.0);
    // Whatever it picks rounds back to the float.
    std::mt19937 gen(5);
    for (int i = 0; i < 1000; ++i) {
        const float f = static_cast<float>(Uniform(gen, 0.0001, 1.0));
        ASSERT_EQ(static_cast<float>(FixedStepCounter::IntendedStep(f)), f) << f;
    }
}

}  // namespace
