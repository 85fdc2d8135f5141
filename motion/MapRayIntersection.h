// MapRayIntersection.h -- ray casts through the block grid: the first solid, non-fluid block met.
#pragma once

#include <optional>

#include "platform/math/Vector3.h"
#include "platform/render/Ray.h"
#include "world/Vector3i.h"

class Map;

class MapRayIntersection {
public:
    // The first point within `distance` of the ray's origin where it meets a block that is
    // neither empty nor fluid (water lets it through, plants stop it), or none. Every cell of
    // the box spanned by the two end points taken to the nearest integer is tested, so keep
    // distances short (the builder aims 10 cells). A block met exactly at the full distance
    // counts as a miss; a ray through unloaded space meets nothing.
    static std::optional<Vector3> Intersection(const Map& map, const Ray& ray, float distance);

    // Slab test on the unit cube around `blockPosition`: the ray parameter of the entry, or of
    // the exit when the ray starts inside; the largest float on a miss.
    static float BlockRayIntersection(const Vector3i& blockPosition, const Ray& ray);
};
