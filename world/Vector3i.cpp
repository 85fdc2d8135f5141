// Vector3i.cpp -- text form and untyped equality of 3D grid coordinates.
#include "world/Vector3i.h"

bool Vector3i::Equals(const std::any& other) const {
    const auto* v = std::any_cast<Vector3i>(&other);
    return v && *v == *this;
}

std::string Vector3i::ToString() const {
    return "Vector3i(" + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + ")";
}
