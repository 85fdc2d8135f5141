// WorldMatrix.h -- object-to-world matrices built straight from a transform chain, quickly.
#pragma once

#include "platform/math/Matrix4x4.h"

class Transform;

// The same matrices as Transform::localToWorldMatrix(), built from the rotation's closed-form
// matrix and 3x4 products instead of rotating each axis, since the visibility pass and the
// window need one per renderer per frame.
namespace WorldMatrix {

// Position, rotation and scale relative to the parent.
Matrix4x4 Local(const Transform& t);
// The whole chain up to the root.
Matrix4x4 Of(const Transform& t);
// a * b for affine matrices (bottom row 0 0 0 1).
Matrix4x4 MultiplyAffine(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace WorldMatrix
