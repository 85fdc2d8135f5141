// List3D.h -- dense 3D array of owned objects addressed by absolute position, grown on demand.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "world/Vector3i.h"

// Holds one owned T (or nothing) per position of the box [min, max). An empty list has no box; the
// first position written by AddOrReplace becomes a box of one, which then grows to exactly the
// smallest box holding every position written, so a lookup stays one index computation. The
// first position is not joined to the origin: a world far out costs only the space it uses. Growth moves the owning pointers only; the objects stay
// where they are, so pointers handed out by Get remain valid.
template <class T>
class List3D {
public:
    List3D() = default;
    List3D(const Vector3i& min, const Vector3i& max) : min_(min), max_(max), size_(max - min) {
        list_.resize(static_cast<size_t>(size_.x) * size_.y * size_.z);
    }

    // The position must be inside the box (std::out_of_range otherwise). Replacing frees the
    // object stored before.
    void Set(std::unique_ptr<T> obj, int x, int y, int z) {
        if (!IsCorrectIndex(x, y, z)) throw std::out_of_range("List3D::Set outside the bounds");
        list_[Index(x, y, z)] = std::move(obj);
    }
    void Set(std::unique_ptr<T> obj, const Vector3i& p) { Set(std::move(obj), p.x, p.y, p.z); }

    // The position must be inside the box (std::out_of_range otherwise); null for an empty cell.
    T* Get(int x, int y, int z) const {
        if (!IsCorrectIndex(x, y, z)) throw std::out_of_range("List3D::Get outside the bounds");
        return list_[Index(x, y, z)].get();
    }
    T* Get(const Vector3i& p) const { return Get(p.x, p.y, p.z); }

    bool IsCorrectIndex(int x, int y, int z) const {
        return x >= min_.x && x < max_.x && y >= min_.y && y < max_.y && z >= min_.z && z < max_.z;
    }
    bool IsCorrectIndex(const Vector3i& p) const { return IsCorrectIndex(p.x, p.y, p.z); }

    // The object, or null outside the box; never grows the list.
    T* SafeGet(int x, int y, int z) const {
        return IsCorrectIndex(x, y, z) ? list_[Index(x, y, z)].get() : nullptr;
    }
    T* SafeGet(const Vector3i& p) const { return SafeGet(p.x, p.y, p.z); }

    // Grows the box to take in `pos` when needed, then stores `obj` there. Returns the object.
    T* AddOrReplace(std::unique_ptr<T> obj, const Vector3i& pos) {
        const bool empty = list_.empty();
        const Vector3i newMin = empty ? pos : Vector3i::Min(min_, pos);
        const Vector3i newMax = empty ? pos + Vector3i::one : Vector3i::Max(max_, pos + Vector3i::one);
        if (newMin != min_ || newMax != max_) Resize(newMin, newMax);
        T* raw = obj.get();
        Set(std::move(obj), pos);
        return raw;
    }

    // Get-or-create: a cell that is outside the box or empty gets a new default-made T.
    T* GetInstance(int x, int y, int z) {
        if (T* obj = SafeGet(x, y, z)) return obj;
        return AddOrReplace(std::make_unique<T>(), Vector3i(x, y, z));
    }
    T* GetInstance(const Vector3i& p) { return GetInstance(p.x, p.y, p.z); }

    const Vector3i& GetMin() const { return min_; }
    // Exclusive upper corner.
    const Vector3i& GetMax() const { return max_; }
    Vector3i GetSize() const { return size_; }
    int GetMinX() const { return min_.x; }
    int GetMinY() const { return min_.y; }
    int GetMinZ() const { return min_.z; }
    int GetMaxX() const { return max_.x; }
    int GetMaxY() const { return max_.y; }
    int GetMaxZ() const { return max_.z; }

private:
    size_t Index(int x, int y, int z) const {
        return (static_cast<size_t>(z - min_.z) * static_cast<size_t>(size_.y) + static_cast<size_t>(y - min_.y)) *
                   static_cast<size_t>(size_.x) +
               static_cast<size_t>(x - min_.x);
    }

    // Only reached from AddOrReplace, so the new box holds the old one (or the old one is empty).
    void Resize(const Vector3i& newMin, const Vector3i& newMax) {
        std::vector<std::unique_ptr<T>> old = std::move(list_);
        const Vector3i oldMin = min_, oldMax = max_;
        min_ = newMin;
        max_ = newMax;
        size_ = newMax - newMin;
        list_ = std::vector<std::unique_ptr<T>>(static_cast<size_t>(size_.x) * size_.y * size_.z);
        const Vector3i oldSize = oldMax - oldMin;
        size_t from = 0;
        for (int z = oldMin.z; z < oldMax.z; ++z)
            for (int y = oldMin.y; y < oldMax.y; ++y) {
                size_t to = Index(oldMin.x, y, z);
                for (int i = 0; i < oldSize.x; ++i) list_[to++] = std::move(old[from++]);
            }
    }

    std::vector<std::unique_ptr<T>> list_;
    Vector3i min_;
    Vector3i max_;
    Vector3i size_;
};
