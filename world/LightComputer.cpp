// LightComputer.cpp -- block light floods, tear-downs and the repair after an edit.
#include "world/LightComputer.h"

#include "world/LightComputerUtils.h"
#include "world/Map.h"

namespace {

// What a cell's change asks of the block light.
enum class Repair {
    tearDown,   // it held light it may no longer hold or pass on
    pullIn,     // it lets light in (maybe where an opaque block stood): its neighbours' light flows in
    none,       // opaque, and holding no more than it emits: nothing it held or passed on is lost
};

Repair RepairOf(const Map& map, const Vector3i& p, int emitted) {
    const int held = map.GetLightmap().GetLight(p);
    if (held > LightComputer::MIN_LIGHT && emitted < held) return Repair::tearDown;
    return map.GetBlock(p).IsAlpha() ? Repair::pullIn : Repair::none;
}

}  // namespace

void LightComputer::RecomputeLightAtPosition(Map& map, const Vector3i& p) {
    const int emitted = map.GetBlock(p).GetLight();
    switch (RepairOf(map, p, emitted)) {
        case Repair::tearDown:
            RemoveLight(map, p);
            break;
        case Repair::pullIn:
            list.clear();
            for (const Vector3i& dir : Vector3i::directions) list.push_back(p + dir);
            Scatter(map, list);
            break;
        case Repair::none:
            break;
    }
    if (emitted > MIN_LIGHT) Scatter(map, p);
}

void LightComputer::RecomputeLightAtPositions(Map& map, const std::vector<Vector3i>& positions) {
    std::vector<Vector3i> darker;
    std::vector<Vector3i> sources;
    for (const Vector3i& p : positions) {
        const int emitted = map.GetBlock(p).GetLight();
        switch (RepairOf(map, p, emitted)) {
            case Repair::tearDown:
                darker.push_back(p);
                break;
            case Repair::pullIn:
                for (const Vector3i& dir : Vector3i::directions) sources.push_back(p + dir);
                break;
            case Repair::none:
                break;
        }
        if (emitted > MIN_LIGHT) sources.push_back(p);
    }
    if (!darker.empty()) RemoveLight(map, darker);
    if (!sources.empty()) Scatter(map, sources);
}

void LightComputer::Scatter(Map& map, const Vector3i& p) {
    list.clear();
    list.push_back(p);
    Scatter(map, list);
}

void LightComputer::Scatter(Map& map, std::vector<Vector3i>& queue) {
    LightMap& lightmap = map.GetLightmap();
    for (const Vector3i& p : queue) {
        const int emitted = map.GetBlock(p).GetLight();
        if (emitted > MIN_LIGHT) lightmap.SetMaxLight(static_cast<uint8_t>(emitted), p);
    }
    for (size_t i = 0; i < queue.size(); ++i) {
        const Vector3i p = queue[i];
        if (p.y < 0) continue;
        const int next = lightmap.GetLight(p) - LightComputerUtils::GetBlockLightStep(map.GetBlock(p));
        if (next <= MIN_LIGHT) continue;
        LightComputerUtils::SpreadToNeighbours(map, lightmap, p, next, queue);
    }
}

void LightComputer::RemoveLight(Map& map, const Vector3i& p) {
    list.clear();
    list.push_back(p);
    RemoveLight(map, list);
}

void LightComputer::RemoveLight(Map& map, std::vector<Vector3i>& queue) {
    LightMap& lightmap = map.GetLightmap();
    for (const Vector3i& p : queue) lightmap.SetLight(MAX_LIGHT, p);
    std::vector<Vector3i> sources;
    for (size_t i = 0; i < queue.size(); ++i) {
        const Vector3i p = queue[i];
        if (p.y < 0) continue;
        const int level = lightmap.GetLight(p);
        lightmap.SetLight(MIN_LIGHT, p);
        // A cell that held no light lit nothing beyond it. One that held a little still has its
        // neighbours looked at: those at its level or brighter are lit from elsewhere and must
        // light it again.
        if (level <= MIN_LIGHT) continue;
        LightComputerUtils::TearDownNeighbours(map, lightmap, p, level - STEP_LIGHT, true, queue, sources);
    }
    Scatter(map, sources);
}
