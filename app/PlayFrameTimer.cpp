// PlayFrameTimer.cpp -- frame spans.
#include "app/PlayFrameTimer.h"

// Measures a play frame's logic as a pair of hooks: BeginFrame asks the predicate and arms
// timing_, and Render records the span and disarms it, so an unarmed frame records nothing.
PlayFrameTimer::PlayFrameTimer(std::function<bool()> inPlay, Clock::time_point start)
    : in_play_(std::move(inPlay)), start_(start) {}

void PlayFrameTimer::BeginFrame() {
    timing_ = in_play_ && in_play_();
    if (!timing_) return;
    frame_start_ = Clock::now();
    if (!loading_wall_) loading_wall_ = std::chrono::duration<double>(frame_start_ - start_).count();
}

void PlayFrameTimer::Render() {
    if (!timing_) return;
    play_ms_.Record(std::chrono::duration<double, std::milli>(Clock::now() - frame_start_).count());
    timing_ = false;
}
