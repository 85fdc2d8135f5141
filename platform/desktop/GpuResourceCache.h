// GpuResourceCache.h -- GPU copies of shared engine objects, dropped when the object goes away.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

// `Gpu` is the GPU-side copy of a `Source` held by shared pointer (a mesh, a texture). Entries
// are keyed by address and guarded by a weak pointer, so that a new object allocated where a
// freed one lived never inherits the old upload.
template <class Source, class Gpu>
class GpuResourceCache {
public:
    // The copy of `source`, created empty when absent; `frame` marks it as in use.
    Gpu& Get(const std::shared_ptr<Source>& source, uint64_t frame) {
        Entry& e = entries_[source.get()];
        if (!e.gpu || e.source.expired() || e.source.lock() != source) {
            e.gpu = std::make_unique<Gpu>();
            e.source = source;
        }
        e.last_used = frame;
        return *e.gpu;
    }
    // Frees the copies whose object is gone, or that were not drawn for `idleFrames` frames
    // (they come back on the next draw).
    void Sweep(uint64_t frame, uint64_t idleFrames) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.source.expired() || frame - it->second.last_used > idleFrames)
                it = entries_.erase(it);
            else
                ++it;
        }
    }
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Source> source;
        std::unique_ptr<Gpu> gpu;
        uint64_t last_used = 0;
    };
    std::unordered_map<const Source*, Entry> entries_;
};
