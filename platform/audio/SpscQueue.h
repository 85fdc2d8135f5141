// SpscQueue.h -- a fixed-size lock-free queue from one producer thread to one consumer thread.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

// `Capacity` must be a power of two; one slot stays empty, so it holds Capacity - 1 items.
// Neither side ever allocates or waits: a push into a full queue answers false.
template <class T, size_t Capacity>
class SpscQueue {
    static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "Capacity must be a power of two");

public:
    bool TryPush(const T& item) {
        const size_t tail = tail_.load(std::memory_order_relaxed);
        const size_t next = (tail + 1) & (Capacity - 1);
        if (next == head_.load(std::memory_order_acquire)) return false;
        items_[tail] = item;
        tail_.store(next, std::memory_order_release);
        return true;
    }

    bool TryPop(T& out) {
        const size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return false;
        out = items_[head];
        head_.store((head + 1) & (Capacity - 1), std::memory_order_release);
        return true;
    }

private:
    std::array<T, Capacity> items_{};
    alignas(64) std::atomic<size_t> head_{0};   // consumer's
    alignas(64) std::atomic<size_t> tail_{0};   // producer's
};
