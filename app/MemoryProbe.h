// MemoryProbe.h -- the process's resident memory and live heap, sampled every few minutes of play.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/EngineSystem.h"

class Report;

// Resident memory of this process in KiB (/proc/self/statm); -1 when it cannot be read.
long long ResidentKiB();
// The most resident memory this process has had, in KiB (VmHWM); -1 when it cannot be read.
long long PeakResidentKiB();
// Bytes handed out by the allocator and not yet freed (mallinfo2: arena blocks in use plus the
// blocks it mapped on their own; the sanitizer's own count in a sanitized build). Unlike
// resident memory it leaves out what the allocator keeps after a free, so it tells live data
// that grows from an allocator's high-water mark.
long long LiveHeapBytes();

// An engine system that, once play has begun (`inPlay` answers true), samples ResidentKiB and
// LiveHeapBytes every `every` seconds of unscaled play time: 300 s gives game minutes 5, 10, ...
// of an autoplay run, past the loading and the first chunks and caches, so that growth between
// samples is the run's own. At most kMaxSamples are kept (the first ones, and the latest in the
// last place), so that an endless run stays small.
class MemoryProbe : public EngineSystem {
public:
    static constexpr double kEvery = 300.0;
    static constexpr std::size_t kMaxSamples = 48;

    struct Sample {
        double playSeconds;
        long long residentKiB;
        long long heapBytes;
        // What the loaded scene holds then, beside the memory: a count that climbs is a leak's owner.
        long long objects;
        long long components;
        long long routines;
        long long columns;   // world columns built: the world's own growth as the player explores
    };

    explicit MemoryProbe(std::function<bool()> inPlay, double every = kEvery);

    void EndFrame() override;

    // A sample now, whatever the time (the end of a run); none before play begins, nor twice in a frame.
    void SampleNow();
    const std::vector<Sample>& samples() const { return samples_; }

    // Adds memory_play_seconds, memory_rss_kib, memory_heap_bytes, memory_objects,
    // memory_components, memory_routines and memory_columns (the samples, in order) and rss_peak_kib.
    void AddToReport(Report& report) const;

private:
    double PlaySeconds() const;

    std::function<bool()> in_play_;
    double every_;
    double play_start_ = -1.0;
    double next_ = 0.0;
    std::vector<Sample> samples_;
};
