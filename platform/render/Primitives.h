// Primitives.h -- unit shapes generated in code, for bodies built from coloured primitives.
#pragma once

#include <memory>

class Mesh;

// Each call returns a new mesh with vertices, normals and uv, one submesh, front faces clockwise
// seen from outside. Sizes follow the usual unit primitives, centred on the origin.
struct Primitives {
    // 1 x 1 x 1 box: 24 vertices (4 per face, so each face has its own normal), 36 indices.
    static std::shared_ptr<Mesh> Cube();
    // Radius 0.5; `longitudes` >= 3 around y, `latitudes` >= 2 from pole to pole.
    static std::shared_ptr<Mesh> Sphere(int longitudes = 24, int latitudes = 16);
    // Radius 0.5, total height 2 along y (two hemispheres joined by a tube of height 1).
    static std::shared_ptr<Mesh> Capsule(int longitudes = 24, int capLatitudes = 8);
    // Radius 0.5, height 2 along y, with capped ends.
    static std::shared_ptr<Mesh> Cylinder(int segments = 24);
    // 10 x 10 on the xz plane facing +y, `divisions` x `divisions` quads (>= 1).
    static std::shared_ptr<Mesh> Plane(int divisions = 10);
    // 1 x 1 on the xy plane facing -z, so that a camera looking down +z sees its front.
    static std::shared_ptr<Mesh> Quad();
};
