// ShapeOverlap2D.h -- exact overlap tests between world-space 2D trigger areas (touching counts).
#pragma once

#include "platform/physics/WorldShape2D.h"

namespace ShapeOverlap2D {

bool Overlaps(const WorldShape2D& s, const WorldShape2D& t);

// Separating-axis test over the four edge normals of two oriented rectangles.
bool RectRect(const WorldShape2D& s, const WorldShape2D& t);
bool RectCircle(const WorldShape2D& rect, const WorldShape2D& circle);
bool CircleCircle(const WorldShape2D& s, const WorldShape2D& t);

}  // namespace ShapeOverlap2D
