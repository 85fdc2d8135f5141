// FrameStats.h -- frame times and draw calls of recent frames, for the FPS overlay and reports.
#pragma once

#include <array>
#include <cstddef>

class FrameStats {
public:
    static constexpr size_t kWindow = 60;   // frames averaged

    // One finished frame: its wall time in seconds and the draw calls it issued.
    void Record(double frameSeconds, int drawCalls);

    // Mean frame time over the last kWindow frames (fewer at start), in milliseconds.
    double averageMilliseconds() const;
    double worstMilliseconds() const;
    // Frames per second from the mean frame time; 0 before the first frame.
    double framesPerSecond() const;
    int lastDrawCalls() const { return last_draw_calls_; }
    long framesRecorded() const { return total_frames_; }

private:
    std::array<double, kWindow> seconds_{};
    size_t next_ = 0;
    size_t count_ = 0;
    long total_frames_ = 0;
    int last_draw_calls_ = 0;
};
