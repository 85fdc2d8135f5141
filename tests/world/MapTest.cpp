// MapTest.cpp -- cell reads and writes, the column height scan, dirty marking and chunk objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/world/WorldFixture.h"
#include "world/ColumnMap.h"
#include "world/WorldBounds.h"

#include <climits>

TEST(Map, FindsTheScenesBlockSetAtCreation) {
    WorldFixture w;
    EXPECT_EQ(w.map->GetBlockSet(), w.set);
}

TEST(Map, WritesBelowZeroAreDroppedAndReadsCreateNothing) {
    WorldFixture w;
    // The write must leave the chunk list at size zero, so a refused cell has to be turned away
    // before a chunk is made for it.
    w.map->SetBlock(&w.stone, 0, -1, 0);
    EXPECT_TRUE(w.map->GetBlock(0, -1, 0).IsEmpty());
    EXPECT_EQ(w.map->GetChunks().GetSize(), Vector3i(0, 0, 0));   // no chunk was made

    EXPECT_TRUE(w.map->GetBlock(100, 5, -100).IsEmpty());
    // With 16 cells to a chunk side, x = 100 falls in chunk 6 (96 to 111) and z = -100 in chunk -7
    // (-112 to -97). This is the chunk the read above would have made if reads created anything.
    EXPECT_EQ(w.map->GetChunk(Vector3i(6, 0, -7)), nullptr);
    // A chunk row below zero gives null here as well, so a caller of this getter has to check its
    // result.
    EXPECT_EQ(w.map->GetChunkInstance(Vector3i(0, -1, 0)), nullptr);
}

TEST(Map, WritesOutsideTheWorldBoundsAreDroppedAndTheEdgesHold) {
    constexpr int H = WorldBounds::kHorizontal;
    constexpr int Top = WorldBounds::kHeight;
    struct Case {
        Vector3i cell;
        bool held;
    };
    // The accepted range is symmetric sideways, from -(H - 1) to H - 1, so -H is refused just like
    // H. Height runs from 0 to Top - 1. The INT_MIN and INT_MAX cells check that extreme
    // coordinates are refused too.
    const Case cases[] = {
        {{H - 1, 0, -(H - 1)}, true},       {{-(H - 1), Top - 1, H - 1}, true},
        {{H, 5, 0}, false},                 {{0, 5, -H}, false},
        {{0, Top, 0}, false},               {{0, -1, 0}, false},
        {{INT_MAX, 5, 0}, false},           {{0, INT_MAX, 0}, false},
        {{INT_MIN, INT_MIN, INT_MIN}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.x << ", " << c.cell.y << ", " << c.cell.z);
        // Each case needs a new world, because the size check below counts on no other cell having
        // made a chunk.
        WorldFixture w;
        w.map->SetBlock(&w.stone, c.cell);
        EXPECT_EQ(!w.map->GetBlock(c.cell).IsEmpty(), c.held);
        // One chunk at most, wherever the cell lies: the chunk list never reaches for the origin.
        const Vector3i size = w.map->GetChunks().GetSize();
        EXPECT_EQ(size, c.held ? Vector3i::one : Vector3i(0, 0, 0));
        // Marking must not create chunks either: a held cell still leaves one chunk, a refused one
        // none.
        w.map->SetBlockAndRecompute(BlockData(&w.stone), c.cell);
        EXPECT_EQ(w.map->GetChunks().GetSize(), size);
    }
}

TEST(Map, CellsLiveAtTheirWorldPositionAcrossNegativeChunks) {
    WorldFixture w;
    // Chunk positions round down, not toward zero: -1 is chunk -1 local 15, -16 is chunk -1 local
    // 0, -17 is chunk -2 local 15 and -33 is chunk -3 local 15. Plain integer division would put
    // -1 in chunk 0.
    const Vector3i cells[] = {{-1, 0, -1}, {-16, 3, 15}, {-17, 16, -33}, {31, 40, 0}};
    // All cells are written before the first is read, so a later write that extends the map must
    // leave earlier blocks in place.
    for (const Vector3i& p : cells) w.map->SetBlock(BlockData(&w.stone, BlockDirection::X_MINUS), p);
    for (const Vector3i& p : cells) {
        const BlockData d = w.map->GetBlock(p);
        EXPECT_EQ(d.block, &w.stone) << p.ToString();
        EXPECT_EQ(d.direction, BlockDirection::X_MINUS) << p.ToString();
        Chunk* chunk = w.map->GetChunk(Chunk::ToChunkPosition(p));
        ASSERT_NE(chunk, nullptr);
        EXPECT_EQ(chunk->GetPosition(), Chunk::ToChunkPosition(p));
        EXPECT_EQ(chunk->GetMap(), w.map);
        EXPECT_EQ(chunk->GetBlock(Chunk::ToLocalPosition(p)).block, &w.stone);
    }
    // This cell shares a chunk with (-1, 0, -1), so the chunk exists and only the cell itself is
    // empty.
    EXPECT_TRUE(w.map->GetBlock(-2, 0, -1).IsEmpty());
    EXPECT_EQ(w.map->GetChunks().GetMinY(), 0);
    // Plain writes touch no renderer.
    EXPECT_EQ(w.map->GetChunk(Vector3i(-1, 0, -1))->GetChunkRenderer(), nullptr);
}

TEST(Map, GetMaxYScansTheWholeMapHeight) {
    WorldFixture w;
    // Height 37 is in chunk row 2, so a scan from the map's top row must pass through rows where
    // this column has no chunk.
    w.map->SetBlock(&w.stone, 3, 37, 3);
    w.map->SetBlock(&w.stone, 4, 0, 4);
    w.map->SetBlock(&w.stone, 5, 5, 5);
    w.map->SetBlock(&w.stone, 5, 2, 5);
    w.map->SetBlock(&w.stone, 40, 100, 40);   // the highest row anywhere is chunk row 6
    EXPECT_EQ(w.map->GetMaxY(3, 3), 37);
    EXPECT_EQ(w.map->GetMaxY(4, 4), 0);    // only block at y = 0
    // A result of 0 is ambiguous: it means either a block at y = 0 or an empty column, and only
    // reading the cell tells them apart.
    EXPECT_EQ(w.map->GetMaxY(6, 6), 0);    // no block in this column
    EXPECT_EQ(w.map->GetMaxY(5, 5), 5);    // the highest of two
    EXPECT_EQ(w.map->GetMaxY(-50, 7), 0);  // outside the map
    EXPECT_EQ(w.map->GetMaxY(40, 40), 100);
    // A block written later above the old map top is found too.
    w.map->SetBlock(&w.stone, 3, 130, 3);
    // Height 130 lies in chunk row 8, above the former top row 6, so the scan's starting height
    // must follow the map as it grows.
    EXPECT_EQ(w.map->GetMaxY(3, 3), 130);
}

TEST(Map, SetBlockAndRecomputeMarksTheChunkAndItsFaceNeighbours) {
    struct Case {
        Vector3i cell;
        std::vector<Vector3i> marked;
    };
    const std::vector<Case> cases = {
        // local (0, 5, 15) in chunk (1, 0, -1): the -x and +z neighbours share its faces.
        {{16, 5, -1}, {{1, 0, -1}, {0, 0, -1}, {1, 0, 0}}},
        {{5, 5, 5}, {{0, 0, 0}}},
        // A corner: -x, -y (below the map: never exists) and -z.
        {{0, 0, 0}, {{0, 0, 0}, {-1, 0, 0}, {0, 0, -1}}},
        {{15, 15, 15}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    };
    for (const Case& c : cases) {
        WorldFixture w;
        std::vector<Vector3i> all;
        for (int x = -1; x <= 2; ++x)
            for (int y = 0; y <= 1; ++y)
                for (int z = -2; z <= 1; ++z) {
                    all.push_back({x, y, z});
                    // Plain writes give a chunk no renderer, so any renderer found after the
                    // recompute call comes from the marking.
                    w.map->SetBlock(&w.stone, x * 16 + 8, y * 16 + 8, z * 16 + 8);   // the chunk exists
                }
        w.map->SetBlockAndRecompute(BlockData(&w.stone), c.cell);
        std::vector<Vector3i> got = w.WithRenderer(all);
        // The order of marking is not part of the contract, so both lists are sorted the same way
        // before they are compared.
        auto less = [](const Vector3i& a, const Vector3i& b) {
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        };
        std::vector<Vector3i> want = c.marked;
        std::sort(got.begin(), got.end(), less);
        std::sort(want.begin(), want.end(), less);
        // Comparing whole lists catches a chunk marked needlessly as well as one that was missed.
        EXPECT_EQ(got, want) << c.cell.ToString();
        for (const Vector3i& m : c.marked) EXPECT_TRUE(w.map->GetChunk(m)->GetChunkRenderer()->dirty) << m.ToString();
    }
}

TEST(Map, SetDirtySkipsMissingChunks) {
    WorldFixture w;
    w.map->SetDirty(Vector3i(4, 0, 4));
    EXPECT_EQ(w.map->GetChunk(Vector3i(4, 0, 4)), nullptr);
    EXPECT_EQ(w.t.scene().Find("(4 0 4)"), nullptr);
}

TEST(ChunkRenderer, ChunkObjectIsNamedAndPlacedUnderTheMap) {
    WorldFixture w;
    w.map->SetBlock(&w.stone, 50, 3, -20);   // chunk (3, 0, -2)
    w.map->SetDirty(Vector3i(3, 0, -2));
    GameObject* obj = w.t.scene().Find("(3 0 -2)");
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->transform().parent(), &w.mapObject->transform());
    // The position is the chunk's origin in cells: 3 * 16 = 48 and -2 * 16 = -32.
    EXPECT_EQ(obj->transform().localPosition(), Vector3(48.0f, 0.0f, -32.0f));
    EXPECT_EQ(obj->transform().localScale(), Vector3::one());
    ChunkRenderer* r = obj->GetComponent<ChunkRenderer>();
    ASSERT_NE(r, nullptr);
    Chunk* chunk = w.map->GetChunk(Vector3i(3, 0, -2));
    EXPECT_EQ(r->chunk, chunk);
    EXPECT_EQ(r->blockSet.get(), w.set);
    EXPECT_TRUE(r->dirty);
    // Mesh and light have separate flags, and SetDirty raises only the first.
    EXPECT_FALSE(r->lightDirty);
    EXPECT_EQ(r->filter.get(), obj->GetComponent<MeshFilter>());
    MeshRenderer* mr = obj->GetComponent<MeshRenderer>();
    ASSERT_NE(mr, nullptr);
    EXPECT_EQ(mr->shadowCastingMode, ShadowCastingMode::Off);
    EXPECT_FALSE(mr->receiveShadows);
    EXPECT_EQ(chunk->GetChunkRenderer(), r);
}

TEST(Chunk, RendererInstanceIsReusedAndRemadeAfterItsObjectIsDestroyed) {
    WorldFixture w;
    w.map->SetBlock(&w.stone, 1, 1, 1);
    Chunk* chunk = w.map->GetChunk(Vector3i(0, 0, 0));
    EXPECT_EQ(chunk->GetChunkRenderer(), nullptr);
    ChunkRenderer* first = chunk->GetChunkRendererInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(chunk->GetChunkRendererInstance(), first);
    Component::Destroy(&first->gameObject());
    w.t.Step();   // destruction happens at the end of the frame
    // The chunk outlives its renderer and must report null here, not a stale pointer.
    EXPECT_EQ(chunk->GetChunkRenderer(), nullptr);
    ChunkRenderer* second = chunk->GetChunkRendererInstance();
    // The new pointer is not compared with the old one, since freed memory may be handed out again
    // at the same address.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject().name, "(0 0 0)");
    EXPECT_EQ(chunk->GetChunkRenderer(), second);
}

TEST(ColumnMap, ClosestEmptyColumnScanOrderAndTies) {
    {
        ColumnMap m;
        // (0, 0, -1) comes first at distance 1; the centre at 0 replaces it; the later ones at
        // distance 1 do not.
        EXPECT_EQ(m.GetClosestEmptyColumn(0, 0, 1), Vector3i(0, 0, 0));
    }
    {
        ColumnMap m;
        m.SetBuilt(0, 0);
        EXPECT_EQ(m.GetClosestEmptyColumn(0, 0, 1), Vector3i(0, 0, -1));   // first of the ties
        m.SetBuilt(0, -1);
        // Rows of z are scanned from low to high, and x from low to high within each row, so (-1,
        // 0) is met before (1, 0) and (0, 1).
        EXPECT_EQ(m.GetClosestEmptyColumn(0, 0, 1), Vector3i(-1, 0, 0));
        m.SetBuilt(-1, 0);
        m.SetBuilt(1, 0);
        EXPECT_EQ(m.GetClosestEmptyColumn(0, 0, 1), Vector3i(0, 0, 1));
        m.SetBuilt(0, 1);
        // The corners (+-1, +-1) lie outside radius 1 and are never answered.
        EXPECT_FALSE(m.GetClosestEmptyColumn(0, 0, 1).has_value());
        EXPECT_FALSE(m.IsBuilt(1, 1));
    }
    {
        ColumnMap m;
        // This builds 24 of the 25 columns centred on (-5, 5). Distances are squared: the hole at
        // (-3, 7) is 2 * 2 + 2 * 2 = 8 away.
        for (int z = 3; z <= 7; ++z)
            for (int x = -7; x <= -3; ++x)
                if (!(x == -3 && z == 7)) m.SetBuilt(x, z);
        // Radius 2: the free (-3, 7) is at distance 8 > 4. Radius 3: the scan meets (-5, 2) at
        // distance 9 first, then (-3, 7) at 8 replaces it.
        EXPECT_FALSE(m.GetClosestEmptyColumn(-5, 5, 2).has_value());
        // The radius is inclusive, since (-5, 2) at 9 still counts against 3 * 3.
        EXPECT_EQ(m.GetClosestEmptyColumn(-5, 5, 3), Vector3i(-3, 0, 7));
    }
}

TEST(ColumnMap, RecordsAreCreatedNotBuilt) {
    ColumnMap m;
    EXPECT_FALSE(m.IsBuilt(-3, 9));
    EXPECT_NE(m.columns.SafeGet(-3, 9), nullptr);   // asking created the record
    m.SetBuilt(-3, 9);
    EXPECT_TRUE(m.IsBuilt(-3, 9));
    EXPECT_EQ(m.GetColumnChunk(-3, 9), m.GetColumnChunk(-3, 9));
}
