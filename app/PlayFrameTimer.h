// PlayFrameTimer.h -- the logic time of every play frame, and the wall time that loading took.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "app/FrameTimeHistogram.h"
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

    // Milliseconds of logic of the play frames, in a space that does not grow with their number.
    const FrameTimeHistogram& playFrames() const { return play_ms_; }
    // Seconds from the start to the first frame that began in play; none while still loading.
    std::optional<double> loadingWallSeconds() const { return loading_wall_; }

private:
    std::function<bool()> in_play_;
    Clock::time_point start_;
    Clock::time_point frame_start_;
    bool timing_ = false;
    FrameTimeHistogram play_ms_;
    std::optional<double> loading_wall_;
};
