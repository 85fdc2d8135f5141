// FrameTimeHistogram.h -- frame times of any number of frames in a fixed space: count, max, percentiles.
#pragma once

#include <array>
#include <cstddef>

// Frame times in milliseconds, kept as counts in logarithmic bins, so that an hour of frames (or
// a day) takes the same few kilobytes as a second. The count, the sum, the slowest frame and the
// count of frames at or over `kSlowMs` are exact; a percentile is the upper edge of the bin that
// holds it, at most kResolution above the true value and never above the slowest frame.
class FrameTimeHistogram {
public:
    static constexpr double kMinMs = 0.001;        // everything faster shares the first bin
    static constexpr double kResolution = 0.01;    // each bin is 1 % wider than the one before
    static constexpr double kSlowMs = 50.0;        // a frame this long is a hang
    static constexpr std::size_t kBins = 1700;     // up to about 21 s; slower frames share the last

    void Record(double ms);

    long long count() const { return count_; }
    double max() const { return max_; }
    double mean() const { return count_ > 0 ? sum_ / static_cast<double>(count_) : 0.0; }
    // Frames of kSlowMs or longer.
    long long slowCount() const { return slow_; }
    // The nearest-rank percentile: the smallest recorded value with at least `percent` % of the
    // values at or below it, to the bins' resolution; 0 for no frame. `percent` in (0, 100].
    double Percentile(double percent) const;

private:
    static std::size_t BinOf(double ms);
    static double UpperEdge(std::size_t bin);

    std::array<long long, kBins> bins_{};
    long long count_ = 0;
    long long slow_ = 0;
    double sum_ = 0.0;
    double max_ = 0.0;
};
