// MeshBench.cpp -- chunk meshing on generated terrain with fixed seeds: a surface chunk, its light-only pass, the busiest chunk, peak memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

#include "platform/core/Core.h"
#include "platform/render/Mesh.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "scenes/TerrainDemo.h"
#include "world/BlockCatalogue.h"
#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/ChunkBuilder.h"
#include "world/Map.h"

namespace {

// A scene with the game's catalogue and a map holding the square of columns within `radius` of
// the origin column, generated with fixed seeds, planted and lit. No renderer exists until a
// benchmark asks for one.
class MeshArea {
public:
    explicit MeshArea(int radius) : radius_(radius) {
        engine_.scenes().Register("bench", [](Scene&) {});
        engine_.LoadSceneNow("bench");
        Settings::SetFloat("First1", 12.5f);
        Settings::SetFloat("First2", -33.25f);
        Settings::SetInt("Perlin3D", 77);
        Scene& scene = Scene::Current();
        scene.BeginBuild();
        BlockCatalogue::Default().FillBlockSet(*scene.CreateObject("blocks")->AddComponent<BlockSet>());
        scene.EndBuild();
        map_ = Scene::Current().CreateObject("map")->AddComponent<Map>();
        TerrainDemo::GenerateArea(*map_, radius, true);
    }

    Map& map() { return *map_; }
    Engine& engine() { return engine_; }
    int radius() const { return radius_; }

    // The chunk holding the ground (the highest block that is not water) at the middle of the
    // origin column.
    const Chunk& SurfaceChunk() const {
        const Block* water = map_->GetBlockSet()->GetBlock("Water");
        int y = map_->GetMaxY(8, 8);
        while (y > 0 && map_->GetBlock(8, y, 8).block == water) --y;
        return *map_->GetChunk(Chunk::ToChunkPosition(8, y, 8));
    }

    // The chunk of the area whose full build has the most faces.
    const Chunk& BusiestChunk() const {
        const Chunk* best = nullptr;
        size_t most = 0;
        for (int cz = -radius_; cz <= radius_; ++cz)
            for (int cx = -radius_; cx <= radius_; ++cx)
                for (int cy = 0; cy < map_->GetChunks().GetMaxY(); ++cy)
                    if (const Chunk* c = map_->GetChunk(Vector3i(cx, cy, cz))) {
                        ChunkBuilder::Build(*c, false);
                        if (ChunkBuilder::meshData.vertices.size() > most) {
                            most = ChunkBuilder::meshData.vertices.size();
                            best = c;
                        }
                    }
        return *best;
    }

private:
    ScopedSettings settings_;
    Engine engine_;
    Map* map_ = nullptr;
    int radius_;
};

void ReportMesh(benchmark::State& state, const Chunk& chunk) {
    state.counters["faces"] = static_cast<double>(ChunkBuilder::meshData.vertices.size() / 4);
    state.counters["chunk_y"] = chunk.GetPosition().y;
}

// Full build of the surface chunk of a 3 x 3-column area into a reused mesh, as a renderer's
// rebuild does (the pass and the mesh lists; no upload).
void BM_MeshSurfaceChunk(benchmark::State& state) {
    MeshArea area(1);
    const Chunk& chunk = area.SurfaceChunk();
    std::shared_ptr<Mesh> mesh;
    for (auto _ : state) {
        mesh = ChunkBuilder::BuildChunk(std::move(mesh), chunk);
        benchmark::DoNotOptimize(mesh.get());
    }
    ReportMesh(state, chunk);
}
BENCHMARK(BM_MeshSurfaceChunk)->Unit(benchmark::kMicrosecond);

// The light-only rebuild of the same chunk: a colour pass and the mesh's colours replaced.
void BM_MeshSurfaceChunkLightOnly(benchmark::State& state) {
    MeshArea area(1);
    const Chunk& chunk = area.SurfaceChunk();
    std::shared_ptr<Mesh> mesh = ChunkBuilder::BuildChunk(nullptr, chunk);
    ReportMesh(state, chunk);
    bool fitted = true;
    for (auto _ : state) {
        fitted = ChunkBuilder::BuildChunkLighting(*mesh, chunk) && fitted;
        benchmark::DoNotOptimize(mesh->colors().data());
    }
    if (!fitted) state.SkipWithError("the light-only pass did not match the mesh");
}
BENCHMARK(BM_MeshSurfaceChunkLightOnly)->Unit(benchmark::kMicrosecond);

// Full build of the chunk with the most faces in a 5 x 5-column area.
void BM_MeshBusiestChunk(benchmark::State& state) {
    MeshArea area(2);
    const Chunk& chunk = area.BusiestChunk();
    std::shared_ptr<Mesh> mesh;
    for (auto _ : state) {
        mesh = ChunkBuilder::BuildChunk(std::move(mesh), chunk);
        benchmark::DoNotOptimize(mesh.get());
    }
    ReportMesh(state, chunk);
}
BENCHMARK(BM_MeshBusiestChunk)->Unit(benchmark::kMicrosecond);

// A 9 x 9-column area generated, lit and meshed through its chunk renderers. The process's peak
// resident size includes whatever ran before in the same process: run this one alone
// (--benchmark_filter=BM_PeakMemoryArea9x9) for the figure.
void BM_PeakMemoryArea9x9(benchmark::State& state) {
    size_t chunks = 0;
    for (auto _ : state) {
        MeshArea area(4);
        TerrainDemo::MarkForMeshing(area.map(), area.radius());
        area.engine().Step(0.01);
        chunks = 0;
        for (int cz = -4; cz <= 4; ++cz)
            for (int cx = -4; cx <= 4; ++cx)
                for (int cy = 0; cy < area.map().GetChunks().GetMaxY(); ++cy)
                    if (area.map().GetChunk(Vector3i(cx, cy, cz))) ++chunks;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;   // ru_maxrss is in KiB
    }
    state.counters["chunks"] = static_cast<double>(chunks);
}
BENCHMARK(BM_PeakMemoryArea9x9)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
