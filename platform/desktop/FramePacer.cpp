// FramePacer.cpp -- frame-rate cap with drift-free deadlines.
#include "platform/desktop/FramePacer.h"

// Keeps a running deadline that moves on one period per frame and returns the time left until it.
double FramePacer::WaitAfterFrame(double now, int targetFrameRate) {
    if (targetFrameRate <= 0) {
        deadline_ = -1.0;
        rate_ = 0;
        return 0.0;
    }
    const double period = 1.0 / targetFrameRate;
    if (deadline_ < 0.0 || targetFrameRate != rate_) deadline_ = now;
    rate_ = targetFrameRate;
    deadline_ += period;
    // At 50 fps, a deadline of 1.02 checked at 1.05 restarts from 1.05.
    if (deadline_ <= now) {
        deadline_ = now;
        return 0.0;
    }
    return deadline_ - now;
}
