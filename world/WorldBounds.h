// WorldBounds.h -- the cells the world can hold and the positions the game accepts from outside.
#pragma once

#include <cmath>

#include "platform/math/Vector3.h"
#include "world/Vector3i.h"

// Every number that enters from a save or a script is held to these bounds where it enters, so
// that no stored or scripted value can make a grid grow, or a loop run, in proportion to it.
//
// Horizontally a cell coordinate lies strictly inside (-kHorizontal, kHorizontal): up to 2^16 a
// float position keeps 1/128 of a cell, finer than the aim nudge (0.01) and a physics step's
// move (0.12 at walking speed), so movement, collision and aiming behave alike everywhere.
// Vertically the map holds cells 0 to kHeight - 1 (the highest terrain top is 113; the rest is
// room to build).
struct WorldBounds {
    static constexpr int kHorizontal = 1 << 16;
    static constexpr int kHeight = 512;

    // A cell the map can hold.
    static constexpr bool ContainsCell(int x, int y, int z) {
        return x > -kHorizontal && x < kHorizontal && z > -kHorizontal && z < kHorizontal && y >= 0 && y < kHeight;
    }
    static constexpr bool ContainsCell(const Vector3i& c) { return ContainsCell(c.x, c.y, c.z); }
    // A chunk (16 cells a side) holding at least one cell inside the bounds.
    static constexpr bool ContainsChunk(const Vector3i& c) {
        constexpr int kChunks = kHorizontal / 16;
        return c.x >= -kChunks && c.x < kChunks && c.z >= -kChunks && c.z < kChunks && c.y >= 0 && c.y < kHeight / 16;
    }

    // A stored cell given as floats (truncated toward zero to become a cell): finite, and its
    // cell inside the bounds. Checked before any conversion to int, which would overflow.
    static bool ContainsStoredCell(double x, double y, double z) {
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return false;
        return std::trunc(x) > -kHorizontal && std::trunc(x) < kHorizontal && std::trunc(z) > -kHorizontal &&
               std::trunc(z) < kHorizontal && std::trunc(y) >= 0.0 && std::trunc(y) < kHeight;
    }
    static bool ContainsStoredCell(const Vector3& v) { return ContainsStoredCell(v.x, v.y, v.z); }

    // A position a character may stand at: finite, horizontally inside, and between the bottom
    // of the map and its top (a cell is the unit cube around its integer point).
    static bool ContainsPosition(const Vector3& p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
        return std::abs(p.x) < kHorizontal && std::abs(p.z) < kHorizontal && p.y >= -0.5f && p.y <= kHeight;
    }
};
