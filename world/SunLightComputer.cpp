// SunLightComputer.cpp -- sun rays, sun light floods, tear-downs and the repair after an edit.
#include "world/SunLightComputer.h"

#include "world/LightComputerUtils.h"
#include "world/Map.h"

void SunLightComputer::ComputeRayAtPosition(Map& map, int x, int z) {
    map.GetSunLightmap().SetSunHeight(map.GetMaxY(x, z) + 1, x, z);
}

void SunLightComputer::Scatter(Map& map, std::vector<Vector3i>& queue) {
    SunLightMap& sun = map.GetSunLightmap();
    for (size_t i = 0; i < queue.size(); ++i) {
        const Vector3i p = queue[i];
        if (p.y < 0) continue;
        const int next = sun.GetLight(p) - LightComputerUtils::GetLightStep(map.GetBlock(p));
        if (next <= MIN_LIGHT) continue;
        LightComputerUtils::SpreadToNeighbours(map, sun, p, next, queue);
    }
}

void SunLightComputer::RecomputeLightAtPosition(Map& map, const Vector3i& p) {
    SunLightMap& sun = map.GetSunLightmap();
    const int oldHeight = sun.GetSunHeight(p.x, p.z);
    ComputeRayAtPosition(map, p.x, p.z);
    const int newHeight = sun.GetSunHeight(p.x, p.z);
    if (newHeight < oldHeight) {
        // The column's top came down: the freed cells are in direct sun now and light their sides.
        list.clear();
        for (int y = newHeight; y <= oldHeight; ++y) {
            const Vector3i cell(p.x, y, p.z);
            sun.SetLight(MIN_LIGHT, cell);
            list.push_back(cell);
        }
        Scatter(map, list);
    } else if (newHeight > oldHeight) {
        // A block now stands above the old top: the cells it shades lose their direct sun.
        list.clear();
        for (int y = oldHeight; y <= newHeight; ++y) list.push_back(Vector3i(p.x, y, p.z));
        RemoveLight(map, list);
    } else if (map.GetBlock(p).IsAlpha()) {
        UpdateLight(map, p);
    } else {
        RemoveLight(map, p);
    }
}

void SunLightComputer::UpdateLight(Map& map, const Vector3i& p) {
    list.clear();
    for (const Vector3i& dir : Vector3i::directions) list.push_back(p + dir);
    Scatter(map, list);
}

void SunLightComputer::RemoveLight(Map& map, const Vector3i& p) {
    list.clear();
    list.push_back(p);
    RemoveLight(map, list);
}

void SunLightComputer::RemoveLight(Map& map, std::vector<Vector3i>& queue) {
    SunLightMap& sun = map.GetSunLightmap();
    for (const Vector3i& p : queue) sun.SetLight(MAX_LIGHT, p);
    std::vector<Vector3i> sources;
    for (size_t i = 0; i < queue.size(); ++i) {
        const Vector3i p = queue[i];
        if (p.y < 0) continue;
        if (sun.IsSunLight(p.x, p.y, p.z)) {
            sources.push_back(p);
            continue;
        }
        const int level = sun.GetLight(p);
        sun.SetLight(MIN_LIGHT, p);
        const int next = level - STEP_LIGHT;
        if (next <= MIN_LIGHT) continue;
        LightComputerUtils::TearDownNeighbours(map, sun, p, next, false, queue, sources);
    }
    Scatter(map, sources);
}
