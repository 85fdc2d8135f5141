// PerlinNoise.h -- the engine's 2D gradient noise: smooth, repeatable, values in [0, 1].
#pragma once

// Classic lattice gradient noise mapped to 0.5 + n / 2 and clamped to [0, 1]. Exactly 0.5 at
// every integer lattice point; the same (x, y) always answers the same value. Non-finite
// arguments answer 0.5. The lattice repeats every 256 units on each axis.
float PerlinNoise(float x, float y);
