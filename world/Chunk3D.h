// Chunk3D.h -- fixed 16 x 16 x 16 cell array of a Map3D, indexed [z, y, x].
#pragma once

#include <array>
#include <stdexcept>

#include "world/Vector3i.h"

template <class I>
class Chunk3D {
public:
    // Cells start at the zero value of I.
    Chunk3D() = default;

    // Each coordinate in 0..15 (std::out_of_range otherwise).
    void Set(I val, int x, int y, int z) {
        Check(x, y, z);
        chunk_[static_cast<size_t>(z << 8 | y << 4 | x)] = val;
    }
    void Set(I val, const Vector3i& p) { Set(val, p.x, p.y, p.z); }
    I Get(int x, int y, int z) const {
        Check(x, y, z);
        return chunk_[static_cast<size_t>(z << 8 | y << 4 | x)];
    }
    I Get(const Vector3i& p) const { return Get(p.x, p.y, p.z); }

private:
    static void Check(int x, int y, int z) {
        if (static_cast<unsigned>(x) > 15u || static_cast<unsigned>(y) > 15u || static_cast<unsigned>(z) > 15u)
            throw std::out_of_range("Chunk3D cell outside 0..15");
    }

    std::array<I, 16 * 16 * 16> chunk_{};
};
