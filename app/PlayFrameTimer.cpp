// PlayFrameTimer.cpp -- frame spans and their statistics.
#include "app/PlayFrameTimer.h"

#include <algorithm>
#include <cmath>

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
    play_ms_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - frame_start_).count());
    timing_ = false;
}

double PlayFrameTimer::Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) * 0.5;
}

double PlayFrameTimer::Percentile(std::vector<double> values, double percent) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(percent / 100.0 * static_cast<double>(values.size()));
    const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(values.size()))) - 1;
    return values[index];
}
