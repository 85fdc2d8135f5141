// MemoryProbe.cpp -- reading the process's memory figures, and when to read them.
#include "app/MemoryProbe.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "app/Report.h"
#include "platform/core/Core.h"
#include "platform/routine/RoutineScheduler.h"
#include "worldgen/WorldGenerator.h"

#if defined(__SANITIZE_ADDRESS__)
#define BLOCKWILD_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BLOCKWILD_ASAN 1
#endif
#endif
#ifdef BLOCKWILD_ASAN
// The sanitizer runtime's own count of live bytes (its allocator replaces the one mallinfo2 reads);
// declared here because not every compiler ships the header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

long long ResidentKiB() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    long long size = 0, resident = 0;
    const bool read = std::fscanf(f, "%lld %lld", &size, &resident) == 2;
    std::fclose(f);
    return read ? resident * (::sysconf(_SC_PAGESIZE) / 1024) : -1;
}

long long PeakResidentKiB() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    long long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0 && std::sscanf(line + 6, "%lld", &kib) == 1) break;
    std::fclose(f);
    if (kib < 0) return kib;
    // The kernel brings its high-water mark up to date lazily, so it can trail the resident size
    // read a moment later by a page or two; the peak is never below what is resident now.
    return std::max(kib, ResidentKiB());
}

long long LiveHeapBytes() {
#ifdef BLOCKWILD_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
#endif
}

MemoryProbe::MemoryProbe(std::function<bool()> inPlay, double every) : in_play_(std::move(inPlay)), every_(every) {}

double MemoryProbe::PlaySeconds() const { return Time::realtimeAsDouble() - play_start_; }

void MemoryProbe::EndFrame() {
    if (play_start_ < 0.0) {
        if (!in_play_ || !in_play_()) return;
        play_start_ = Time::realtimeAsDouble();
        next_ = every_;
        return;
    }
    if (PlaySeconds() + 1e-9 < next_) return;
    // One sample however many periods a long frame stepped over.
    while (next_ <= PlaySeconds() + 1e-9) next_ += every_;
    SampleNow();
}

void MemoryProbe::SampleNow() {
    if (play_start_ < 0.0) return;
    if (!samples_.empty() && samples_.back().playSeconds == PlaySeconds()) return;
    Sample s{PlaySeconds(), ResidentKiB(), LiveHeapBytes(), 0, 0,
             static_cast<long long>(RoutineScheduler::Current().count()), 0};
    if (const Scene* scene = SceneManager::Current().active()) {
        for (const auto& g : scene->objects()) {
            ++s.objects;
            s.components += static_cast<long long>(g->components().size());
        }
        if (const WorldGenerator* generator = scene->FindObjectOfType<WorldGenerator>(true))
            s.columns = generator->ColumnsBuilt();
    }
    if (samples_.size() < kMaxSamples) samples_.push_back(s);
    else samples_.back() = s;
}

void MemoryProbe::AddToReport(Report& report) const {
    std::vector<double> seconds, rss, heap, objects, components, routines, columns;
    for (const Sample& s : samples_) {
        seconds.push_back(s.playSeconds);
        rss.push_back(static_cast<double>(s.residentKiB));
        heap.push_back(static_cast<double>(s.heapBytes));
        objects.push_back(static_cast<double>(s.objects));
        components.push_back(static_cast<double>(s.components));
        routines.push_back(static_cast<double>(s.routines));
        columns.push_back(static_cast<double>(s.columns));
    }
    report.Set("memory_play_seconds", seconds);
    report.Set("memory_rss_kib", rss);
    report.Set("memory_heap_bytes", heap);
    report.Set("memory_objects", objects);
    report.Set("memory_components", components);
    report.Set("memory_routines", routines);
    report.Set("memory_columns", columns);
    report.Set("rss_peak_kib", PeakResidentKiB());
}
