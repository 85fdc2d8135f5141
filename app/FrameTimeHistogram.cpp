// FrameTimeHistogram.cpp -- binning frame times and reading percentiles back.
#include "app/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

std::size_t FrameTimeHistogram::BinOf(double ms) {
    // Bin b (b >= 1) holds (kMinMs * (1 + r)^(b-1), kMinMs * (1 + r)^b]; bin 0 everything up to kMinMs.
    if (!(ms > kMinMs)) return 0;
    const double b = std::ceil(std::log(ms / kMinMs) / std::log1p(kResolution));
    return static_cast<std::size_t>(std::clamp(b, 1.0, static_cast<double>(kBins - 1)));
}

double FrameTimeHistogram::UpperEdge(std::size_t bin) {
    return kMinMs * std::pow(1.0 + kResolution, static_cast<double>(bin));
}

void FrameTimeHistogram::Record(double ms) {
    ms = std::max(ms, 0.0);
    ++bins_[BinOf(ms)];
    ++count_;
    sum_ += ms;
    max_ = std::max(max_, ms);
    if (ms >= kSlowMs) ++slow_;
}

double FrameTimeHistogram::Percentile(double percent) const {
    if (count_ == 0) return 0.0;
    const double rank = std::ceil(percent / 100.0 * static_cast<double>(count_));
    const long long wanted = static_cast<long long>(std::clamp(rank, 1.0, static_cast<double>(count_)));
    long long seen = 0;
    for (std::size_t b = 0; b < kBins; ++b) {
        seen += bins_[b];
        // The last bin has no upper edge of its own: the slowest frame bounds it.
        if (seen >= wanted) return b + 1 == kBins ? max_ : std::min(UpperEdge(b), max_);
    }
    return max_;
}
