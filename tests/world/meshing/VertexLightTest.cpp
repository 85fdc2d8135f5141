// VertexLightTest.cpp -- smoothed vertex light: which cells a vertex reads, three or four of them, and the cell copy.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/world/meshing/MeshPrinters.h"
#include "tests/world/meshing/MeshingFixture.h"
#include "world/BlockKind.h"
#include "world/BuildUtils.h"
#include "world/CubeBuilder.h"

namespace {

// Light levels that tell the 27 cells around `p` apart: block light 1 + (dx + 1) + 3 (dy + 1),
// 1..9, and sun light 1 + (dz + 1), 1..3.
void MarkNeighbours(Map& map, const Vector3i& p) {
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Vector3i q(p.x + dx, p.y + dy, p.z + dz);
                map.GetLightmap().SetLight(static_cast<uint8_t>(1 + (dx + 1) + 3 * (dy + 1)), q);
                map.GetSunLightmap().SetLight(static_cast<uint8_t>(1 + (dz + 1)), q);
            }
}

Color Average(const Map& map, const Vector3i& p, const std::vector<Vector3i>& offsets) {
    Color sum(0, 0, 0, 0);
    for (const Vector3i& o : offsets) sum = sum + BuildUtils::GetBlockColor(map, p + o);
    return sum / static_cast<float>(offsets.size());
}

struct VertexCase {
    CubeFace face;
    int vertex;                       // index into the face's table row
    std::vector<Vector3i> cells;      // a, b, c, d: offsets from the block, outside the face
};

TEST(VertexLight, EachFaceReadsTheFourCellsAroundTheVertexOutsideIt) {
    // Vertex signs: Top v1 is (+, +, +); Bottom v0 (-, -, -); Right v3 (+, -, -); Left v2 (-, +, +);
    // Front v0 (-, -, +); Back v1 (+, +, -).
    const VertexCase cases[] = {
        {CubeFace::Top, 1, {{0, 1, 0}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}}},
        {CubeFace::Bottom, 0, {{0, -1, 0}, {-1, -1, 0}, {0, -1, -1}, {-1, -1, -1}}},
        {CubeFace::Right, 3, {{1, 0, 0}, {1, -1, 0}, {1, 0, -1}, {1, -1, -1}}},
        {CubeFace::Left, 2, {{-1, 0, 0}, {-1, 1, 0}, {-1, 0, 1}, {-1, 1, 1}}},
        {CubeFace::Front, 0, {{0, 0, 1}, {-1, 0, 1}, {0, -1, 1}, {-1, -1, 1}}},
        {CubeFace::Back, 1, {{0, 0, -1}, {1, 0, -1}, {0, 1, -1}, {1, 1, -1}}},
    };
    for (const VertexCase& c : cases) {
        MeshingFixture f;
        const Vector3i p(8, 8, 8);
        f.map->SetBlock(&f.stone, p);
        MarkNeighbours(*f.map, p);
        const Vector3 v = CubeBuilder::vertices[static_cast<size_t>(c.face)][static_cast<size_t>(c.vertex)];
        const Color got = CubeBuilder::GetVertexColor(f.Cells(p), p, v, c.face);
        // Every side cell is empty, so all four cells count.
        EXPECT_EQ(got, Average(*f.map, p, c.cells)) << "face " << static_cast<int>(c.face);
    }
}

TEST(VertexLight, TwoOpaqueSideCellsLeaveTheCornerOut) {
    // Top face, vertex 0 = (+0.5, +0.5, -0.5): a above, b toward +x, c toward -z, d the corner.
    const Vector3i p(4, 4, 4), a(4, 5, 4), b(5, 5, 4), c(4, 5, 3), d(5, 5, 3);
    struct Case {
        bool b_opaque, c_opaque;
        int cells;   // how many cells are averaged
    };
    const Case cases[] = {{false, false, 4}, {true, false, 4}, {false, true, 4}, {true, true, 3}};
    for (const Case& k : cases) {
        MeshingFixture f;
        f.map->SetBlock(&f.stone, p);
        if (k.b_opaque) f.map->SetBlock(&f.stone, b);
        if (k.c_opaque) f.map->SetBlock(&f.stone, c);
        // Block light 15, 12, 9, 6 and sun light 3, 6, 9, 12 on a, b, c, d.
        const Vector3i cells[4] = {a, b, c, d};
        for (int i = 0; i < 4; ++i) {
            f.map->GetLightmap().SetLight(static_cast<uint8_t>(15 - 3 * i), cells[i]);
            f.map->GetSunLightmap().SetLight(static_cast<uint8_t>(3 + 3 * i), cells[i]);
        }
        const Color got = CubeBuilder::GetVertexColor(f.Cells(p), p, CubeBuilder::vertices[4][0], CubeFace::Top);
        if (k.cells == 3) {
            // (1 + 0.8 + 0.6) / 3 and (0.2 + 0.4 + 0.6) / 3.
            EXPECT_FLOAT_EQ(got.r, 0.8f);
            EXPECT_FLOAT_EQ(got.a, 0.4f);
        } else {
            // (1 + 0.8 + 0.6 + 0.4) / 4 and (0.2 + 0.4 + 0.6 + 0.8) / 4.
            EXPECT_FLOAT_EQ(got.r, 0.7f);
            EXPECT_FLOAT_EQ(got.a, 0.5f);
        }
        EXPECT_EQ(got.g, got.r);
        EXPECT_EQ(got.b, got.r);
    }
}

TEST(VertexLight, AlphaSideCellCountsAsOpen) {
    MeshingFixture f;
    const Vector3i p(4, 4, 4);
    f.map->SetBlock(&f.stone, p);
    f.map->SetBlock(&f.stone, 5, 5, 4);   // b opaque
    f.map->SetBlock(&f.glass, 4, 5, 3);   // c alpha: the corner still counts
    f.map->GetLightmap().SetLight(13, {5, 5, 3});
    const Color got = CubeBuilder::GetVertexColor(f.Cells(p), p, CubeBuilder::vertices[4][0], CubeFace::Top);
    // (1 + 1 + 1 + 13) / 15 / 4 for a, b, c at level 1 and d at 13.
    EXPECT_FLOAT_EQ(got.r, (3.0f / 15.0f + 13.0f / 15.0f) / 4.0f);
}

TEST(VertexLight, CrossTakesItsOwnCellOnEveryVertex) {
    MeshingFixture f;
    f.map->SetBlock(&f.flower, 3, 3, 3);
    f.map->GetLightmap().SetLight(6, {3, 3, 3});
    f.map->GetSunLightmap().SetLight(12, {3, 3, 3});
    f.map->GetLightmap().SetLight(15, {3, 4, 3});   // neighbours play no part
    const MeshBuilder& mesh = f.Mesh({3, 3, 3});
    EXPECT_EQ(mesh.colors, std::vector<Color>(8, Color(0.4f, 0.4f, 0.4f, 0.8f)));
}

TEST(VertexLight, DirectSunReadsFullWhateverIsStored) {
    MeshingFixture f;
    f.map->SetBlock(&f.flower, 3, 3, 3);
    f.map->GetSunLightmap().SetLight(4, {3, 3, 3});
    f.map->GetSunLightmap().SetSunHeight(3, 3, 3);   // the cell is at the sun height
    EXPECT_EQ(f.Mesh({3, 3, 3}).colors[0].a, 1.0f);
}

// The copy a chunk pass reads must answer what the map answers, for every cell of the box and
// every way a cell can be stored: missing block, light and rays chunks, stored zeros, direct sun.
TEST(ChunkNeighbourhood, AnswersWhatTheMapAnswers) {
    MeshingFixture f;
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> coin(0, 3), level(0, 15), height(0, 40), kind(0, 6);
    Block* blocks[] = {nullptr, &f.stone, &f.glass, &f.water, &f.flower, &f.cactus, &f.stray};
    const Vector3i centre(1, 1, 1);
    // Chunks (0..2, 0..2, 0..2) around chunk (1, 1, 1): some left without blocks or without light.
    for (int cz = 0; cz <= 2; ++cz)
        for (int cy = 0; cy <= 2; ++cy)
            for (int cx = 0; cx <= 2; ++cx) {
                const bool with_blocks = coin(rng) != 0, with_light = coin(rng) != 0, with_sun = coin(rng) != 0;
                for (int i = 0; i < 400; ++i) {
                    const Vector3i w(cx * 16 + level(rng), cy * 16 + level(rng), cz * 16 + level(rng));
                    if (with_blocks) f.map->SetBlock(blocks[kind(rng)], w);
                    if (with_light) f.map->GetLightmap().SetLight(static_cast<uint8_t>(level(rng)), w);
                    if (with_sun) f.map->GetSunLightmap().SetLight(static_cast<uint8_t>(level(rng)), w);
                }
            }
    f.map->SetBlock(&f.stone, 20, 20, 20);   // the centre chunk exists
    for (int z = 0; z < 48; ++z)
        for (int x = 0; x < 48; ++x)
            if (coin(rng) == 0) f.map->GetSunLightmap().SetSunHeight(height(rng), x, z);

    const ChunkNeighbourhood& cells = f.Cells({20, 20, 20});
    int checked = 0;
    for (int z = 15; z <= 32; ++z)
        for (int y = 15; y <= 32; ++y)
            for (int x = 15; x <= 32; ++x, ++checked) {
                const Vector3i w(x, y, z);
                const BlockData d = f.map->GetBlock(w);
                ASSERT_EQ(cells.Kind(w), KindOf(d.block)) << w.ToString();
                ASSERT_EQ(cells.IsAlpha(w), d.IsAlpha()) << w.ToString();
                ASSERT_EQ(cells.GetBlockColor(w), BuildUtils::GetBlockColor(*f.map, w)) << w.ToString();
            }
    EXPECT_EQ(checked, 18 * 18 * 18);
}

}  // namespace
