// List2D.h -- dense 2D array of owned objects addressed by absolute position, grown on demand.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "world/Vector2i.h"

// The 2D twin of List3D: one owned T (or nothing) per position of the box [min, max), which is the
// first position written and grows to exactly the smallest box holding every position written.
template <class T>
class List2D {
public:
    List2D() = default;

    // The position must be inside the box (std::out_of_range otherwise).
    void Set(std::unique_ptr<T> obj, int x, int y) {
        if (!IsCorrectIndex(x, y)) throw std::out_of_range("List2D::Set outside the bounds");
        list_[Index(x, y)] = std::move(obj);
    }
    void Set(std::unique_ptr<T> obj, const Vector2i& p) { Set(std::move(obj), p.x, p.y); }

    T* Get(int x, int y) const {
        if (!IsCorrectIndex(x, y)) throw std::out_of_range("List2D::Get outside the bounds");
        return list_[Index(x, y)].get();
    }
    T* Get(const Vector2i& p) const { return Get(p.x, p.y); }

    bool IsCorrectIndex(int x, int y) const { return x >= min_.x && x < max_.x && y >= min_.y && y < max_.y; }
    bool IsCorrectIndex(const Vector2i& p) const { return IsCorrectIndex(p.x, p.y); }

    T* SafeGet(int x, int y) const { return IsCorrectIndex(x, y) ? list_[Index(x, y)].get() : nullptr; }
    T* SafeGet(const Vector2i& p) const { return SafeGet(p.x, p.y); }

    T* AddOrReplace(std::unique_ptr<T> obj, const Vector2i& pos) {
        const bool empty = list_.empty();
        const Vector2i newMin = empty ? pos : Vector2i::Min(min_, pos);
        const Vector2i newMax = empty ? pos + Vector2i::one : Vector2i::Max(max_, pos + Vector2i::one);
        if (newMin != min_ || newMax != max_) Resize(newMin, newMax);
        T* raw = obj.get();
        Set(std::move(obj), pos);
        return raw;
    }

    T* GetInstance(int x, int y) {
        if (T* obj = SafeGet(x, y)) return obj;
        return AddOrReplace(std::make_unique<T>(), Vector2i(x, y));
    }
    T* GetInstance(const Vector2i& p) { return GetInstance(p.x, p.y); }

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y - min_.y) * static_cast<size_t>(max_.x - min_.x) + static_cast<size_t>(x - min_.x);
    }

    void Resize(const Vector2i& newMin, const Vector2i& newMax) {
        std::vector<std::unique_ptr<T>> old = std::move(list_);
        const Vector2i oldMin = min_, oldMax = max_;
        min_ = newMin;
        max_ = newMax;
        list_ = std::vector<std::unique_ptr<T>>(static_cast<size_t>(newMax.x - newMin.x) * (newMax.y - newMin.y));
        size_t from = 0;
        for (int y = oldMin.y; y < oldMax.y; ++y) {
            size_t to = Index(oldMin.x, y);
            for (int x = oldMin.x; x < oldMax.x; ++x) list_[to++] = std::move(old[from++]);
        }
    }

    std::vector<std::unique_ptr<T>> list_;
    Vector2i min_;
    Vector2i max_;
};
