// Chunk2D.h -- fixed 16 x 16 cell array of a Map2D, indexed [z, x].
#pragma once

#include <array>
#include <stdexcept>

template <class I>
class Chunk2D {
public:
    // Cells start at the zero value of I.
    Chunk2D() = default;

    // x and z in 0..15 (std::out_of_range otherwise).
    void Set(I val, int x, int z) {
        Check(x, z);
        chunk_[static_cast<size_t>(z << 4 | x)] = val;
    }
    I Get(int x, int z) const {
        Check(x, z);
        return chunk_[static_cast<size_t>(z << 4 | x)];
    }

private:
    static void Check(int x, int z) {
        if (static_cast<unsigned>(x) > 15u || static_cast<unsigned>(z) > 15u)
            throw std::out_of_range("Chunk2D cell outside 0..15");
    }

    std::array<I, 16 * 16> chunk_{};
};
