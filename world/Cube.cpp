// Cube.cpp -- which side of a turned cube shows on each geometric face.
#include "world/Cube.h"

// Finds the texture for a geometric face of a turned cube: TransformFace converts the face to a
// side of the unturned cube, and GetFace returns that side's rectangle.
Rect Cube::GetFace(CubeFace face, BlockDirection direction) const {
    switch (TransformFace(face, direction)) {
        case CubeFace::Front: return forward;
        case CubeFace::Back: return back;
        case CubeFace::Right: return right;
        case CubeFace::Left: return left;
        case CubeFace::Top: return up;
        case CubeFace::Bottom: return down;
    }
    return forward;
}

CubeFace Cube::TransformFace(CubeFace face, BlockDirection direction) {
    // Without this return both would take the default angle 0 below and come out as a horizontal
    // side.
    if (face == CubeFace::Top || face == CubeFace::Bottom) return face;
    int angle = 0;
    switch (face) {
        case CubeFace::Right: angle = 90; break;
        case CubeFace::Back: angle = 180; break;
        case CubeFace::Left: angle = 270; break;
        default: angle = 0; break;
    }
    switch (direction) {
        case BlockDirection::X_MINUS: angle += 90; break;
        case BlockDirection::Z_MINUS: angle += 180; break;
        case BlockDirection::X_PLUS: angle += 270; break;
        case BlockDirection::Z_PLUS: break;
    }
    // Wraps the sum of both angles: Left (270) turned to X_MINUS (90) gives 360, so 0 and Front.
    angle %= 360;
    if (angle == 270) return CubeFace::Left;
    if (angle == 180) return CubeFace::Back;
    if (angle == 90) return CubeFace::Right;
    return CubeFace::Front;
}
