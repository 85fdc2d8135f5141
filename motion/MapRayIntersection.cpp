// MapRayIntersection.cpp -- the box scan of a ray and the slab test of one cube.
#include "motion/MapRayIntersection.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/math/Mathf.h"
#include "world/Map.h"
#include "motion/CellBox.h"

namespace {

constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kSmallestPositive = std::numeric_limits<float>::denorm_min();

}  // namespace

std::optional<Vector3> MapRayIntersection::Intersection(const Map& map, const Ray& ray, float distance) {
    const Vector3 start = ray.origin;
    const Vector3 end = ray.origin + ray.direction * distance;
    // Nearest integer with halves to the even one, as the cells are centred on integers.
    Vector3 lo, hi;
    for (int i = 0; i < 3; ++i) {
        const float a = std::nearbyint(start[i]);
        const float b = std::nearbyint(end[i]);
        lo[i] = a < b ? a : b;
        hi[i] = a < b ? b : a;
    }
    const CellBox box = CellBox::Cut(map, lo, hi);
    if (!box.valid) return std::nullopt;
    float best = distance;
    for (int z = box.min.z; z <= box.max.z; ++z)
        for (int y = box.min.y; y <= box.max.y; ++y)
            for (int x = box.min.x; x <= box.max.x; ++x) {
                const BlockData cell = map.GetBlock(x, y, z);
                if (cell.IsEmpty() || cell.IsFluid()) continue;
                const float t = BlockRayIntersection(Vector3i(x, y, z), ray);
                if (t < best) best = t;
            }
    if (best == distance) return std::nullopt;
    return ray.origin + ray.direction * best;
}

float MapRayIntersection::BlockRayIntersection(const Vector3i& blockPosition, const Ray& ray) {
    const Vector3 b = blockPosition;
    float tmin = -kLargest;
    float tmax = kLargest;
    for (int i = 0; i < 3; ++i) {
        const float o = ray.origin[i];
        const float d = ray.direction[i];
        const float lo = b[i] - 0.5f;
        const float hi = b[i] + 0.5f;
        if (std::fabs(d) <= kSmallestPositive) {
            // Parallel to this slab: inside it the axis sets no bound (and dividing would give
            // 0 / 0 on a face); outside it nothing is hit.
            if (o < lo || o > hi) return kLargest;
            continue;
        }
        float t1 = (lo - o) / d;
        float t2 = (hi - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tmin = Mathf::Max(t1, tmin);
        tmax = Mathf::Min(t2, tmax);
        if (tmax < tmin || tmax < 0.0f) return kLargest;
    }
    return tmin > 0.0f ? tmin : tmax;
}
