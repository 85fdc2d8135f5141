// Primitives.cpp -- cube, sphere, capsule, cylinder, plane and quad meshes.
#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

namespace {

// Collects a shape, turning every triangle so that its front faces the way its vertex normals
// point (clockwise seen from outside) and leaving out the zero-area ones at poles.
struct ShapeBuilder {
    // Builds the primitive meshes by feeding vertices and triangles to a ShapeBuilder and handing
    // its arrays to a new Mesh at the end. Sphere and Capsule describe themselves as rings and
    // share Revolve(); the other shapes place their vertices directly. Vertices have to be added
    // before the triangles that index them, since Triangle() reads their positions and normals to
    // choose the winding. Where faces meet at a hard edge or a texture seam, positions are
    // repeated so that each copy carries its own normal or uv.
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Vertex(Vector3 p, Vector3 n, Vector2 t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int>(vertices.size()) - 1;
    }

    void Triangle(int a, int b, int c) {
        const Vector3& pa = vertices[static_cast<size_t>(a)];
        const Vector3 cross = Vector3::Cross(vertices[static_cast<size_t>(b)] - pa, vertices[static_cast<size_t>(c)] - pa);
        // The cross product's length is twice the triangle's area, so this drops triangles whose
        // doubled area is below 1e-7. An exact zero test would miss pole triangles left slightly
        // open by rounding.
        if (cross.sqrMagnitude() < 1e-14f) return;
        const Vector3 out = normals[static_cast<size_t>(a)] + normals[static_cast<size_t>(b)] + normals[static_cast<size_t>(c)];
        // A cross product pointing against the summed normals means the corners run the wrong way
        // round; swapping two of them reverses the winding. Callers can therefore list corners in
        // either direction, but their normals must point outward.
        if (Vector3::Dot(cross, out) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    void Quad(int a, int b, int c, int d) {   // a b / c d, any winding
        Triangle(a, b, c);
        // Both halves share the diagonal from b to c, so the four corners must come as two rows,
        // not in order around the edge.
        Triangle(b, d, c);
    }

    // Moves the arrays out, so a builder serves for one mesh.
    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(std::move(uv));
        mesh->SetTriangles(std::move(triangles), 0);
        return mesh;
    }
};

// Rings of a surface of revolution about y: ring k has centre height `heights[k]`, and its
// points lie at polar angle `thetas[k]` (0 at +y) on a sphere of `radius` around that centre.
std::shared_ptr<Mesh> Revolve(const char* name, const std::vector<float>& thetas, const std::vector<float>& heights,
                              float radius, int longitudes) {
    ShapeBuilder s;
    const size_t rings = thetas.size();
    // The top and bottom heights scale v from 1 down to 0. For the capsule they are 1 and -1, so
    // its upper equator at y = 0.5 gets v = (0.5 + 1) / 2 = 0.75.
    const float top = heights.front() + radius * std::cos(thetas.front());
    const float bottom = heights.back() + radius * std::cos(thetas.back());
    const float span = top - bottom;
    for (size_t k = 0; k < rings; ++k) {
        const float st = std::sin(thetas[k]), ct = std::cos(thetas[k]);
        // The first meridian is repeated at the end because it needs u = 0 on one side of the seam
        // and u = 1 on the other: 24 longitudes make 25 vertices per ring.
        for (int j = 0; j <= longitudes; ++j) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(longitudes);
            const Vector3 n(st * std::cos(phi), ct, st * std::sin(phi));
            const Vector3 p = Vector3(0.0f, heights[k], 0.0f) + n * radius;
            s.Vertex(p, n, Vector2(static_cast<float>(j) / static_cast<float>(longitudes), (p.y - bottom) / span));
        }
    }
    const int row = longitudes + 1;
    for (size_t k = 0; k + 1 < rings; ++k)
        for (int j = 0; j < longitudes; ++j) {
            const int a = static_cast<int>(k) * row + j;
            // With rows of 25, ring 1 and step 2 give corners 27, 28, 52 and 53. At a pole one row
            // shrinks to a point, so one of the quad's two triangles has no area and Triangle()
            // leaves it out.
            s.Quad(a, a + 1, a + row, a + row + 1);
        }
    return s.Finish(name);
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Cube() {
    // Per face: normal and four corners; uv runs (1,0) (1,1) (0,1) (0,0) over the corners.
    struct Face {
        Vector3 normal;
        Vector3 corners[4];
    };
    // Corners run around the edge of each face, unlike the row order that Quad() expects, so the
    // two triangles are listed by hand below.
    static const Face faces[6] = {
        {{0, 0, 1}, {{-0.5f, -0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}}},
        {{0, 0, -1}, {{0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {-0.5f, -0.5f, -0.5f}}},
        {{1, 0, 0}, {{0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}}},
        {{-1, 0, 0}, {{-0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}}},
        {{0, 1, 0}, {{0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, -0.5f}}},
        {{0, -1, 0}, {{-0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, -0.5f}}},
    };
    static const Vector2 uvs[4] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    ShapeBuilder s;
    for (const Face& f : faces) {
        const int start = static_cast<int>(s.vertices.size());
        for (int k = 0; k < 4; ++k) s.Vertex(f.corners[k], f.normal, uvs[k]);
        // Both triangles share the diagonal from corner 0 to corner 2. The third face starts at
        // vertex 8 and gives 10, 9, 8 and 11, 10, 8.
        s.Triangle(start + 2, start + 1, start);
        s.Triangle(start + 3, start + 2, start);
    }
    return s.Finish("Cube");
}

std::shared_ptr<Mesh> Primitives::Sphere(int longitudes, int latitudes) {
    longitudes = std::max(3, longitudes);
    // Two latitudes are the least that enclose a volume: pole, equator, pole. With one, both rings
    // would be poles and no triangle would be left.
    latitudes = std::max(2, latitudes);
    std::vector<float> thetas, heights;
    for (int k = 0; k <= latitudes; ++k) {
        thetas.push_back(Mathf::PI * static_cast<float>(k) / static_cast<float>(latitudes));
        heights.push_back(0.0f);
    }
    return Revolve("Sphere", thetas, heights, 0.5f, longitudes);
}

std::shared_ptr<Mesh> Primitives::Capsule(int longitudes, int capLatitudes) {
    longitudes = std::max(3, longitudes);
    capLatitudes = std::max(1, capLatitudes);
    std::vector<float> thetas, heights;
    const float half = 0.5f * Mathf::PI;
    for (int k = 0; k <= capLatitudes; ++k) {
        thetas.push_back(half * static_cast<float>(k) / static_cast<float>(capLatitudes));
        heights.push_back(0.5f);
    }
    // The equator ring again, one unit lower: the quads between the two form the tube.
    for (int k = 0; k <= capLatitudes; ++k) {
        // Starting at the equator again gives the tube's two ends the same horizontal normals as
        // the caps, so shading runs smoothly across the joins. With 8 cap latitudes there are 18
        // rings: 8 bands per cap and one for the tube.
        thetas.push_back(half + half * static_cast<float>(k) / static_cast<float>(capLatitudes));
        heights.push_back(-0.5f);
    }
    return Revolve("Capsule", thetas, heights, 0.5f, longitudes);
}

std::shared_ptr<Mesh> Primitives::Cylinder(int segments) {
    segments = std::max(3, segments);
    ShapeBuilder s;
    const float r = 0.5f;
    const int row = segments + 1;
    for (int ring = 0; ring < 2; ++ring) {
        const float y = ring == 0 ? 1.0f : -1.0f;
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            const Vector3 n(std::cos(phi), 0.0f, std::sin(phi));
            s.Vertex(Vector3(n.x * r, y, n.z * r), n, Vector2(static_cast<float>(j) / static_cast<float>(segments), ring == 0 ? 1.0f : 0.0f));
        }
    }
    // The side vertices hold radial normals, so the caps below add rim vertices of their own to
    // keep the edge sharp.
    for (int j = 0; j < segments; ++j) s.Quad(j, j + 1, j + row, j + row + 1);
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap == 0 ? 1.0f : -1.0f;
        const Vector3 n(0.0f, y, 0.0f);
        const int centre = s.Vertex(Vector3(0.0f, y, 0.0f), n, Vector2(0.5f, 0.5f));
        // Taken after the centre is added, so it names the first rim vertex: with 24 segments the
        // side uses 0 to 49, the top centre is 50 and its rim starts at 51.
        const int first = static_cast<int>(s.vertices.size());
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            const float cx = std::cos(phi), cz = std::sin(phi);
            // Maps the rim onto a circle inside the unit uv square: the rim point at angle 0 gets
            // (1, 0.5).
            s.Vertex(Vector3(cx * r, y, cz * r), n, Vector2(0.5f + cx * 0.5f, 0.5f + cz * 0.5f));
        }
        // The same order serves both caps, since Triangle() flips whichever one disagrees with its
        // normal.
        for (int j = 0; j < segments; ++j) s.Triangle(centre, first + j, first + j + 1);
    }
    return s.Finish("Cylinder");
}

std::shared_ptr<Mesh> Primitives::Plane(int divisions) {
    divisions = std::max(1, divisions);
    ShapeBuilder s;
    const int row = divisions + 1;
    for (int z = 0; z <= divisions; ++z)
        for (int x = 0; x <= divisions; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(divisions);
            const float v = static_cast<float>(z) / static_cast<float>(divisions);
            // Position runs against uv: u = 0 lies at x = 5 and u = 1 at x = -5. With 10
            // divisions, column 3 has u = 0.3 and x = 2.
            s.Vertex(Vector3(5.0f - 10.0f * u, 0.0f, 5.0f - 10.0f * v), Vector3::up(), Vector2(u, v));
        }
    for (int z = 0; z < divisions; ++z)
        for (int x = 0; x < divisions; ++x) {
            const int a = z * row + x;
            s.Quad(a, a + 1, a + row, a + row + 1);
        }
    return s.Finish("Plane");
}

std::shared_ptr<Mesh> Primitives::Quad() {
    ShapeBuilder s;
    const Vector3 n = Vector3::back();
    const int a = s.Vertex({-0.5f, -0.5f, 0.0f}, n, {0, 0});
    const int b = s.Vertex({0.5f, -0.5f, 0.0f}, n, {1, 0});
    const int c = s.Vertex({-0.5f, 0.5f, 0.0f}, n, {0, 1});
    const int d = s.Vertex({0.5f, 0.5f, 0.0f}, n, {1, 1});
    // The upper row goes first, which fits the two-row layout of Quad().
    s.Quad(c, d, a, b);
    return s.Finish("Quad");
}
