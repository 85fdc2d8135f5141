// FixedStepCounter.h -- how many fixed steps the scaled clock has reached, counted without drift.
#pragma once

#include <cstdint>

// Fixed time is the count of steps taken times the step, never a running sum, so that after any
// mix of frame lengths the steps taken equal floor(elapsed / step). A change of the step starts a
// new count from the fixed time reached.
class FixedStepCounter {
public:
    // True when one more step of `stepSeconds` (Time::fixedDeltaTime) fits into `now`, the scaled
    // clock in seconds; the caller then takes it with Take(). A step of 0 or less never fits.
    bool NextDue(double now, float stepSeconds);
    // Takes the step NextDue found and answers the fixed time it ends at.
    double Take();

    // The step the float field means: the simplest fraction that rounds to it (1/30 for
    // 1/30.0f, 1/50 for 0.02f), or the float itself when no fraction with a denominator up to
    // a million does. Frame lengths arrive as doubles; counted against the float's own value
    // (0.033333335 for 1/30) 400 frames of 1/30 s would give only 399 steps.
    static double IntendedStep(float stepSeconds);

private:
    float step_ = 0.0f;
    double exact_ = 0.0;
    double base_ = 0.0;   // fixed time when the current step was set
    int64_t count_ = 0;   // steps taken since then
};
