// Vector2i.cpp -- text form and untyped equality of 2D grid coordinates.
#include "world/Vector2i.h"

bool Vector2i::Equals(const std::any& other) const {
    const auto* v = std::any_cast<Vector2i>(&other);
    return v && *v == *this;
}

std::string Vector2i::ToString() const {
    return "Vector2i(" + std::to_string(x) + " " + std::to_string(y) + ")";
}
