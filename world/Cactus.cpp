// Cactus.cpp -- the cactus's side and slice rectangles by face.
#include "world/Cactus.h"

Rect Cactus::GetFace(CubeFace face) const {
    switch (face) {
        case CubeFace::Front:
        case CubeFace::Back:
        case CubeFace::Right:
        case CubeFace::Left: return side;
        case CubeFace::Top:
        case CubeFace::Bottom: return slice;
    }
    return Rect();
}
