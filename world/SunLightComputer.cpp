// SunLightComputer.cpp -- sun rays, sun light floods, tear-downs and the repair after an edit.
#include "world/SunLightComputer.h"

#include <algorithm>
#include <utility>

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
        // Light enters the cells of a column no sun pass has lit but travels no further.
        if (!sun.IsLitCell(p)) continue;
        const int next = sun.GetLight(p) - LightComputerUtils::GetLightStep(map.GetBlock(p));
        if (next <= MIN_LIGHT) continue;
        LightComputerUtils::SpreadToNeighbours(map, sun, p, next, queue);
    }
}

void SunLightComputer::RecomputeLightAtPosition(Map& map, const Vector3i& p) {
    SunLightMap& sun = map.GetSunLightmap();
    // A column not lit yet gets its rays and light from its sun pass.
    if (!sun.IsLitCell(p)) return;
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
    } else if (map.GetBlock(p).IsEmpty()) {
        UpdateLight(map, p);
    } else {
        // Opaque, or alpha: light crossing leaves or glass fades twice as fast as through air,
        // so what lies beyond may have been lit brighter through the cell than it now is.
        RemoveLight(map, p);
    }
}

void SunLightComputer::RecomputeLightAtPositions(Map& map, const std::vector<Vector3i>& positions) {
    SunLightMap& sun = map.GetSunLightmap();
    // Columns not lit yet get their rays and light from their sun pass.
    std::vector<Vector3i> cells;
    cells.reserve(positions.size());
    for (const Vector3i& p : positions)
        if (sun.IsLitCell(p)) cells.push_back(p);
    std::vector<std::pair<int, int>> columns;
    columns.reserve(cells.size());
    for (const Vector3i& p : cells) columns.emplace_back(p.x, p.z);
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    std::vector<Vector3i> shaded;
    std::vector<Vector3i> lit;
    for (const auto& [x, z] : columns) {
        const int oldHeight = sun.GetSunHeight(x, z);
        ComputeRayAtPosition(map, x, z);
        const int newHeight = sun.GetSunHeight(x, z);
        if (newHeight < oldHeight) {
            for (int y = newHeight; y <= oldHeight; ++y) {
                sun.SetLight(MIN_LIGHT, x, y, z);
                lit.push_back(Vector3i(x, y, z));
            }
        } else if (newHeight > oldHeight) {
            for (int y = oldHeight; y <= newHeight; ++y) shaded.push_back(Vector3i(x, y, z));
        }
    }
    // Every cell gets its own repair as well, whether or not its column's height moved: two edits
    // of one column may shade one cell and open another. An emptied cell lets light flow back in;
    // any block, leaves and glass included (they dim light twice as fast as air), is torn down.
    for (const Vector3i& p : cells) {
        if (map.GetBlock(p).IsEmpty()) {
            for (const Vector3i& dir : Vector3i::directions) lit.push_back(p + dir);
            lit.push_back(p);
        } else {
            shaded.push_back(p);
        }
    }
    if (!shaded.empty()) RemoveLight(map, shaded);
    if (!lit.empty()) Scatter(map, lit);
}

void SunLightComputer::UpdateLight(Map& map, const Vector3i& p) {
    list.clear();
    for (const Vector3i& dir : Vector3i::directions) list.push_back(p + dir);
    // And from p itself: emptied of leaves or glass it may hold its level already, and now
    // passes more of it on.
    list.push_back(p);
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
        if (!sun.IsLitCell(p)) {
            // Light that entered a column not lit yet goes, and comes back from whichever lit
            // neighbours still give it; the tear-down goes no further in.
            sun.SetLight(MIN_LIGHT, p);
            for (const Vector3i& dir : Vector3i::directions) {
                const Vector3i n = p + dir;
                if (sun.IsLitCell(n) && map.GetBlock(n).IsAlpha()) sources.push_back(n);
            }
            continue;
        }
        if (sun.IsSunLight(p.x, p.y, p.z)) {
            sources.push_back(p);
            continue;
        }
        const int level = sun.GetLight(p);
        sun.SetLight(MIN_LIGHT, p);
        // As for block light: a cell that held a little still has its neighbours looked at.
        if (level <= MIN_LIGHT) continue;
        LightComputerUtils::TearDownNeighbours(map, sun, p, level - STEP_LIGHT, false, queue, sources);
    }
    Scatter(map, sources);
}
