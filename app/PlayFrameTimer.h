// PlayFrameTimer.h -- the logic time of every play frame, and the wall time that loading took.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/EngineSystem.h"

// Add it before every other system, so that its frame start comes first and its render hook
// comes before any drawing. A frame's logic time runs from the frame's start (input sampling)
// to the start of drawing: fixed steps, per-frame callbacks, routines, late callbacks and
// visibility. Frames count as play frames once `inPlay` answers true at their start.
class PlayFrameTimer : public EngineSystem {
public:
    using Clock = std::chrono::steady_clock;

    // `start`: when the run began, the zero of loadingWallSeconds.
    PlayFrameTimer(std::function<bool()> inPlay, Clock::time_point start);

    void BeginFrame() override;
    void Render() override;

    // Milliseconds of logic of each play frame, in frame order.
    const std::vector<double>& playFrameMilliseconds() const { return play_ms_; }
    // Seconds from the start to the first frame that began in play; none while still loading.
    std::optional<double> loadingWallSeconds() const { return loading_wall_; }

    // The middle value (the mean of the two middle ones for an even count); 0 for none.
    static double Median(std::vector<double> values);
    // The nearest-rank percentile: the smallest value with at least `percent` % of the values at
    // or below it; 0 for none. `percent` in (0, 100].
    static double Percentile(std::vector<double> values, double percent);

private:
    std::function<bool()> in_play_;
    Clock::time_point start_;
    Clock::time_point frame_start_;
    bool timing_ = false;
    std::vector<double> play_ms_;
    std::optional<double> loading_wall_;
};
