// ColumnMap.cpp -- the search for the closest column not built yet.
#include "world/ColumnMap.h"

// Scans the square around (cx, cz) and keeps the nearest unbuilt column inside the circle; empty
// when none is left there.
std::optional<Vector3i> ColumnMap::GetClosestEmptyColumn(int cx, int cz, int rad) {
    const Vector3i centre(cx, 0, cz);
    const int radSquared = rad * rad;
    std::optional<Vector3i> best;
    int bestDistance = 0;
    for (int z = cz - rad; z <= cz + rad; ++z)
        for (int x = cx - rad; x <= cx + rad; ++x) {
            const Vector3i candidate(x, 0, z);
            const int d = Vector3i::DistanceSquared(centre, candidate);
            // IsBuilt runs only for columns inside the circle: with rad 2, offset (2, 2) gives 8 >
            // 4 and stops there.
            if (d <= radSquared && !IsBuilt(x, z) && (!best || d < bestDistance)) {
                best = candidate;
                bestDistance = d;
            }
        }
    return best;
}
