// FrameStats.cpp -- rolling frame-time window.
#include "platform/desktop/FrameStats.h"

#include <algorithm>

// Keeps recent frame times in a ring that overwrites its oldest entry once full; the figures are
// recomputed from it on request.
void FrameStats::Record(double frameSeconds, int drawCalls) {
    seconds_[next_] = frameSeconds;
    next_ = (next_ + 1) % kWindow;
    count_ = std::min(count_ + 1, kWindow);
    ++total_frames_;
    last_draw_calls_ = drawCalls;
}

double FrameStats::averageMilliseconds() const {
    if (count_ == 0) return 0.0;
    double sum = 0.0;
    // Until the ring wraps, the filled slots are exactly 0 to count_ - 1.
    for (size_t i = 0; i < count_; ++i) sum += seconds_[i];
    return sum * 1000.0 / static_cast<double>(count_);
}

double FrameStats::worstMilliseconds() const {
    double worst = 0.0;
    for (size_t i = 0; i < count_; ++i) worst = std::max(worst, seconds_[i]);
    return worst * 1000.0;
}

double FrameStats::framesPerSecond() const {
    const double ms = averageMilliseconds();
    // A 20 ms mean gives 50.
    return ms > 0.0 ? 1000.0 / ms : 0.0;
}
