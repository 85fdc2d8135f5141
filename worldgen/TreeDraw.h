// TreeDraw.h -- which tree generator a column's tree grows with, drawn from the world seeds and the column.
#pragma once

#include <cstdint>

// The world seeds as stored ("First1", "First2", "Perlin3D") folded into one value.
uint64_t TreeSeed(float first1, float first2, int32_t perlin3d);

// Uniform in [0, count) (0 when count < 1), and the same for the same seed and column every
// time: a tree restored from the record grows with the generator it was first planted with,
// while the record itself keeps positions only.
int DrawTreeGenerator(uint64_t treeSeed, int cx, int cz, int count);
