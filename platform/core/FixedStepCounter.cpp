// FixedStepCounter.cpp -- the fixed-step count and the step a float field stands for.
#include "platform/core/FixedStepCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The scaled clock is itself a sum of double frame lengths; its rounding stays far below this
// share of the elapsed time, which in turn stays far below one step.
constexpr double kRelativeSlack = 1e-9;
constexpr double kLargestDenominator = 1e6;
}  // namespace

bool FixedStepCounter::NextDue(double now, float stepSeconds) {
    if (stepSeconds != step_) {
        base_ += static_cast<double>(count_) * exact_;
        count_ = 0;
        step_ = stepSeconds;
        exact_ = IntendedStep(stepSeconds);
    }
    if (!(exact_ > 0.0)) return false;
    const double end = base_ + static_cast<double>(count_ + 1) * exact_;
    return end <= now + kRelativeSlack * std::max(1.0, std::abs(now));
}

double FixedStepCounter::Take() {
    ++count_;
    return base_ + static_cast<double>(count_) * exact_;
}

double FixedStepCounter::IntendedStep(float stepSeconds) {
    if (!(stepSeconds > 0.0f) || !std::isfinite(stepSeconds)) return 0.0;
    const double f = stepSeconds;
    // Every real between these two rounds to `stepSeconds`.
    const double lo = (f + std::nextafter(stepSeconds, 0.0f)) / 2.0;
    const double hi = (f + std::nextafter(stepSeconds, std::numeric_limits<float>::infinity())) / 2.0;
    // Convergents p/q of the continued fraction of f, in order of growing denominator.
    double p0 = 0.0, q0 = 1.0, p1 = 1.0, q1 = 0.0;
    double x = f;
    for (int i = 0; i < 40; ++i) {
        const double a = std::floor(x);
        const double p = a * p1 + p0, q = a * q1 + q0;
        if (q > kLargestDenominator) break;
        const double v = p / q;
        if (v >= lo && v <= hi) return v;
        const double rest = x - a;
        if (rest <= 0.0) break;
        x = 1.0 / rest;
        p0 = p1, q0 = q1, p1 = p, q1 = q;
    }
    return f;
}
