// PrintVectors.h -- readable test failure output for grid vectors.
#pragma once

#include <ostream>

#include "world/Vector2i.h"
#include "world/Vector3i.h"

inline void PrintTo(const Vector3i& v, std::ostream* os) { *os << v.ToString(); }
inline void PrintTo(const Vector2i& v, std::ostream* os) { *os << v.ToString(); }
