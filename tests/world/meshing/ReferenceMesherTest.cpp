// ReferenceMesherTest.cpp -- the chunk pass against a plain cell-by-cell mesher that reads the map directly.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/world/meshing/MeshPrinters.h"
#include "tests/world/meshing/MeshingFixture.h"
#include "world/BlockKind.h"
#include "world/BuildUtils.h"
#include "world/CactusBuilder.h"
#include "world/CrossBuilder.h"
#include "world/CubeBuilder.h"

namespace {

// The chunk pass as written out step by step, every read through the map: no copy of the cells,
// no skipped rows. Tables come from the builders (their values are pinned by BlockBuildersTest).
class ReferenceMesher {
public:
    // Builds chunk meshes the slow way and compares them with ChunkBuilder's output. Build walks
    // the cells with x innermost and picks Box or Plant by block kind; Box asks Visible whether a
    // face is drawn and VertexColor for its light. Cell, face and vertex order all matter, because
    // ExpectSame compares the lists element by element. The test fills random worlds and runs both
    // meshers over the same chunks, full and light-only. The mesher keeps a reference to the map,
    // so the map must outlive it.
    explicit ReferenceMesher(const Map& map) : map_(map) {}

    void Build(const Chunk& chunk, bool onlyLight, MeshBuilder& out) {
        // Clear empties the index lists but keeps their number, so lists made for one chunk are
        // still counted for the next.
        out.Clear();
        for (int z = 0; z < 16; ++z)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const BlockData d = chunk.GetBlock(x, y, z);
                    if (d.IsEmpty()) continue;
                    const Vector3i local(x, y, z);
                    const Vector3i world = Chunk::ToWorldPosition(chunk.GetPosition(), local);
                    // A negative atlasId names no index list, so such blocks must drop out before
                    // Box or Plant calls GetIndices. They still count as neighbours, since Visible
                    // reads the map without this test.
                    if (world.y < 1 || d.block->atlasId < 0) continue;
                    switch (KindOf(d.block)) {
                        case BlockKind::Cube:
                        case BlockKind::Cactus:
                        case BlockKind::Fluid: Box(d, local, world, onlyLight, out); break;
                        case BlockKind::Cross: Plant(d, local, world, onlyLight, out); break;
                        default: break;
                    }
                }
    }

private:
    // A cube face is hidden only by a cube that is not alpha, so two alpha cubes side by side both
    // draw the face between them. A fluid face needs an empty neighbour: water against water or
    // stone draws nothing. Cactus sides are always drawn, while its top and bottom vanish against
    // an opaque cube or another cactus.
    bool Visible(BlockKind self, CubeFace face, const Vector3i& n) const {
        const BlockData nd = map_.GetBlock(n);
        // KindOf is also asked about empty cells. The cactus branch has no empty test and relies
        // on the answer then being neither Cube nor Cactus.
        const BlockKind k = KindOf(nd.block);
        switch (self) {
            case BlockKind::Cube: return nd.IsEmpty() || k != BlockKind::Cube || nd.block->alpha;
            case BlockKind::Fluid: return nd.IsEmpty();
            default:
                if (face != CubeFace::Top && face != CubeFace::Bottom) return true;
                return !((k == BlockKind::Cube && !nd.block->alpha) || k == BlockKind::Cactus);
        }
    }

    Color VertexColor(const Vector3i& p, const Vector3& v, CubeFace face) const {
        // The signs turn a vertex into a direction from the block. For p = (8, 8, 8) and the Right
        // vertex (0.5, -0.5, -0.5) they are (1, -1, -1), giving a = (9, 8, 8), b = (9, 7, 8), c =
        // (9, 8, 7) and d = (9, 7, 7).
        const int sx = v.x >= 0 ? 1 : -1, sy = v.y >= 0 ? 1 : -1, sz = v.z >= 0 ? 1 : -1;
        Vector3i a, b, c;
        if (face == CubeFace::Top || face == CubeFace::Bottom) {
            a = p + Vector3i(0, sy, 0), b = p + Vector3i(sx, sy, 0), c = p + Vector3i(0, sy, sz);
        } else if (face == CubeFace::Right || face == CubeFace::Left) {
            a = p + Vector3i(sx, 0, 0), b = p + Vector3i(sx, sy, 0), c = p + Vector3i(sx, 0, sz);
        } else {
            a = p + Vector3i(0, 0, sz), b = p + Vector3i(sx, 0, sz), c = p + Vector3i(0, sy, sz);
        }
        const Vector3i d = p + Vector3i(sx, sy, sz);
        const Color ca = BuildUtils::GetBlockColor(map_, a), cb = BuildUtils::GetBlockColor(map_, b),
                    cc = BuildUtils::GetBlockColor(map_, c);
        // Two opaque side cells shut off the diagonal cell d, so it leaves both the sum and the
        // divisor. Keep the order of the additions: float sums can round differently when
        // regrouped, and the colours are compared exactly.
        if (!map_.GetBlock(b).IsAlpha() && !map_.GetBlock(c).IsAlpha()) return (ca + cb + cc) / 3.0f;
        return (ca + cb + cc + BuildUtils::GetBlockColor(map_, d)) / 4.0f;
    }

    void Box(const BlockData& d, const Vector3i& local, const Vector3i& world, bool onlyLight, MeshBuilder& out) {
        const BlockKind kind = KindOf(d.block);
        for (size_t i = 0; i < 6; ++i) {
            const CubeFace face = CubeBuilder::faces[i];
            // directions is indexed by loop position, but the vertex and normal tables by the
            // face's own value. The two indexes are interchangeable only where those numberings
            // agree.
            if (!Visible(kind, face, world + CubeBuilder::directions[i])) continue;
            const auto& table = kind == BlockKind::Cactus ? CactusBuilder::vertices[static_cast<size_t>(face)]
                                                          : CubeBuilder::vertices[static_cast<size_t>(face)];
            if (!onlyLight) {
                Rect r;
                if (kind == BlockKind::Cube) r = static_cast<const Cube*>(d.block)->GetFace(face, d.direction);
                else if (kind == BlockKind::Cactus) r = static_cast<const Cactus*>(d.block)->GetFace(face);
                else r = static_cast<const Fluid*>(d.block)->face;
                // The indices must go first: the vertex count is the number of this face's first
                // vertex only until AddVertices runs. A second face starts at 4 here, but would
                // start at 8 after the append.
                BuildUtils::AddFaceIndices(out.GetIndices(d.block->atlasId), static_cast<int>(out.vertices.size()));
                BuildUtils::AddVertices(out, table, Vector3(local));
                BuildUtils::AddFaceNormal(out, CubeBuilder::normals[static_cast<size_t>(face)]);
                BuildUtils::AddFaceUV(out, r);
            }
            // Light corners come from the cube table even for a cactus, whose mesh vertices come
            // from its own table. This loop also runs in a light-only pass, giving one colour for
            // each vertex a full pass would append.
            for (const Vector3& v : CubeBuilder::vertices[static_cast<size_t>(face)])
                out.colors.push_back(VertexColor(world, v, face));
        }
    }

    void Plant(const BlockData& d, const Vector3i& local, const Vector3i& world, bool onlyLight, MeshBuilder& out) {
        if (!onlyLight) {
            BuildUtils::AddIndices(out.GetIndices(d.block->atlasId), CrossBuilder::indices,
                                   static_cast<int>(out.vertices.size()));
            BuildUtils::AddVertices(out, CrossBuilder::vertices, Vector3(local));
            out.normals.insert(out.normals.end(), CrossBuilder::normals.begin(), CrossBuilder::normals.end());
            BuildUtils::AddFaceUV(out, static_cast<const Cross*>(d.block)->face);
            // Each call appends four uvs, so the same rect is added twice to cover the plant's
            // eight vertices.
            BuildUtils::AddFaceUV(out, static_cast<const Cross*>(d.block)->face);
        }
        out.colors.insert(out.colors.end(), 8, BuildUtils::GetBlockColor(map_, world));
    }

    const Map& map_;
};

void ExpectSame(const MeshBuilder& got, const MeshBuilder& want, const char* what) {
    // The sizes come first so that a length mismatch stops here instead of printing whole lists.
    // ASSERT leaves only this function; the caller goes on to the next comparison.
    ASSERT_EQ(got.vertices.size(), want.vertices.size()) << what;
    ASSERT_EQ(got.colors.size(), want.colors.size()) << what;
    EXPECT_EQ(got.vertices, want.vertices) << what;
    EXPECT_EQ(got.normals, want.normals) << what;
    EXPECT_EQ(got.uv, want.uv) << what;
    EXPECT_EQ(got.colors, want.colors) << what;   // bit for bit
    ASSERT_EQ(got.indices.size(), want.indices.size()) << what;
    for (size_t i = 0; i < got.indices.size(); ++i) EXPECT_EQ(got.indices[i], want.indices[i]) << what << " submesh " << i;
}

// A 3 x 3 x 3-chunk world of every kind: mostly-solid ground with holes (buried rows and their
// edges), scattered blocks of every kind and direction above it, random stored light, random sun
// heights. Chunks (0..2, 0..2, 0..2); the pass is compared for every chunk of the middle row and
// for chunk row 0, where the bottom layer is left out.
TEST(ChunkMesher, MatchesTheCellByCellMesherOnRandomWorlds) {
    // Fixed seeds make a failure repeatable with the same standard library; the distributions may
    // give other worlds with another one.
    for (uint32_t seed : {1u, 2u}) {
        MeshingFixture f;
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> cell(0, 47), level(0, 15), pick(0, 99), dir(0, 3);
        Block* scattered[] = {&f.stone, &f.dirt, &f.glass, &f.water, &f.flower, &f.cactus, &f.stray};
        for (int x = 0; x < 48; ++x)
            for (int z = 0; z < 48; ++z)
                for (int y = 0; y < 24; ++y)
                    if (pick(rng) < 93) f.map->SetBlock(y < 20 ? &f.stone : &f.dirt, x, y, z);
        for (int i = 0; i < 6000; ++i) {
            const Vector3i w(cell(rng), cell(rng), cell(rng));
            const int k = pick(rng) % 8;
            // Value 7 clears the cell, which also digs holes in the ground. The conditional never
            // reads scattered[7], which would be past the seven entries.
            f.map->SetBlock(k == 7 ? BlockData() : BlockData(scattered[k], static_cast<BlockDirection>(dir(rng))), w);
        }
        for (int i = 0; i < 20000; ++i) {
            const Vector3i w(cell(rng), cell(rng), cell(rng));
            if (pick(rng) < 50) f.map->GetLightmap().SetLight(static_cast<uint8_t>(level(rng)), w);
            else f.map->GetSunLightmap().SetLight(static_cast<uint8_t>(level(rng)), w);
        }
        for (int x = 0; x < 48; ++x)
            for (int z = 0; z < 48; ++z)
                if (pick(rng) < 70) f.map->GetSunLightmap().SetSunHeight(cell(rng), x, z);

        ReferenceMesher reference(*f.map);
        // Starts new for each seed, just as the fixture resets ChunkBuilder::meshData, so the
        // numbers of index lists grow in step on both sides.
        MeshBuilder want;
        int compared = 0;
        // Chunks 0 and 2 lie at the edge of the filled area, so their border cells also read
        // neighbours where nothing was stored.
        for (int cz = 0; cz <= 2; ++cz)
            for (int cx = 0; cx <= 2; ++cx)
                for (int cy : {0, 1}) {
                    const Chunk* chunk = f.map->GetChunk({cx, cy, cz});
                    ASSERT_TRUE(chunk);
                    for (bool only_light : {false, true}) {
                        reference.Build(*chunk, only_light, want);
                        ChunkBuilder::Build(*chunk, only_light);
                        ExpectSame(ChunkBuilder::meshData, want, only_light ? "light-only" : "full");
                        if (!only_light) {
                            ASSERT_FALSE(want.vertices.empty());
                        }
                        ++compared;
                    }
                }
        // 3 x 3 columns, 2 chunk rows and 2 passes make 36.
        EXPECT_EQ(compared, 36);
    }
}

}  // namespace
