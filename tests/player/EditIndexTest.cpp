// EditIndexTest.cpp -- the edit index answers, for every cell, its last edit and whether any was a removal.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "player/EditIndex.h"
#include "world/WorldBounds.h"

namespace {

using CellKey = std::tuple<int, int, int>;

struct Expected {
    uint32_t last = 0;
    bool removed = false;
};

// Adds `cells` in order (edit k at cells[k], a removal when removals[k]) to an index and to a
// plain map, then checks both agree on every cell added and on cells next to them.
void ExpectSameAsAMap(const std::vector<Vector3i>& cells, const std::vector<bool>& removals) {
    EditIndex index;
    std::map<CellKey, Expected> want;
    for (size_t k = 0; k < cells.size(); ++k) {
        index.Add(static_cast<uint32_t>(k), cells[k], removals[k]);
        Expected& e = want[{cells[k].x, cells[k].y, cells[k].z}];
        e.last = static_cast<uint32_t>(k);
        e.removed = e.removed || removals[k];
    }
    ASSERT_EQ(index.CellCount(), want.size());
    size_t visited = 0;
    index.ForEachCell([&](const Vector3i& c, const EditIndex::CellEdits& got) {
        ++visited;
        const auto it = want.find({c.x, c.y, c.z});
        ASSERT_NE(it, want.end()) << c.ToString();
        EXPECT_EQ(got.last, it->second.last) << c.ToString();
        EXPECT_EQ(got.removed, it->second.removed) << c.ToString();
    });
    EXPECT_EQ(visited, want.size());
    for (const auto& [key, e] : want) {
        const Vector3i c(std::get<0>(key), std::get<1>(key), std::get<2>(key));
        const EditIndex::CellEdits* got = index.Cell(c);
        ASSERT_NE(got, nullptr) << c.ToString();
        EXPECT_EQ(got->last, e.last) << c.ToString();
        EXPECT_EQ(got->removed, e.removed) << c.ToString();
        for (const Vector3i& n : {c + Vector3i(1, 0, 0), c + Vector3i(0, 1, 0), c + Vector3i(0, 0, -1)}) {
            if (!want.count({n.x, n.y, n.z})) {
                EXPECT_EQ(index.Cell(n), nullptr) << n.ToString();
            }
        }
    }
}

TEST(EditIndex, LastEditAndRemovalsOfEveryCellAtTheBoundsAndRepeated) {
    constexpr int kEdge = WorldBounds::kHorizontal - 1;
    // The corners of the bounds, the origin, and cells edited again (a removal then placements).
    const std::vector<Vector3i> cells = {{-kEdge, 0, -kEdge}, {kEdge, 511, kEdge}, {-kEdge, 511, kEdge},
                                         {0, 0, 0},           {0, 0, 0},           {kEdge, 0, -kEdge},
                                         {-kEdge, 0, -kEdge}, {5, 60, -7},         {5, 60, -7}};
    const std::vector<bool> removals = {false, true, false, true, false, false, false, true, false};
    ExpectSameAsAMap(cells, removals);
    // Outside the bounds nothing is found, whatever its packed form would alias.
    EditIndex index;
    index.Add(0, Vector3i(-kEdge, 0, -kEdge), false);
    EXPECT_EQ(index.Cell(Vector3i(-kEdge - 1, 0, -kEdge)), nullptr);
    EXPECT_EQ(index.Cell(Vector3i(kEdge + 1 - 2 * WorldBounds::kHorizontal, 0, -kEdge)), nullptr);
    EXPECT_EQ(index.Cell(Vector3i(-kEdge, 512, -kEdge)), nullptr);
    EXPECT_EQ(EditIndex().Cell(Vector3i(0, 0, 0)), nullptr);
}

TEST(EditIndex, ManySeededEditsOnFewAndOnManyCellsAsTheTableGrows) {
    struct Case {
        int spread;   // cells are drawn from a cube this wide
        int count;
    };
    for (const Case c : {Case{4, 5000}, Case{60, 20000}, Case{4000, 20000}}) {
        SCOPED_TRACE(c.spread);
        std::mt19937 rng(static_cast<uint32_t>(c.spread));
        std::uniform_int_distribution<int> axis(-c.spread / 2, c.spread / 2), height(0, std::min(c.spread, 511)),
            coin(0, 3);
        std::vector<Vector3i> cells;
        std::vector<bool> removals;
        for (int k = 0; k < c.count; ++k) {
            cells.push_back(Vector3i(axis(rng), height(rng), axis(rng)));
            removals.push_back(coin(rng) == 0);
        }
        ExpectSameAsAMap(cells, removals);
    }
}

// Reserving room first, or not, makes no difference to what is found.
TEST(EditIndex, ReservingAheadChangesNothingFound) {
    EditIndex reserved, grown;
    reserved.Reserve(3000);
    for (int k = 0; k < 3000; ++k) {
        const Vector3i c(k % 37, k % 11, -(k % 53));
        reserved.Add(static_cast<uint32_t>(k), c, k % 5 == 0);
        grown.Add(static_cast<uint32_t>(k), c, k % 5 == 0);
    }
    ASSERT_EQ(reserved.CellCount(), grown.CellCount());
    grown.ForEachCell([&](const Vector3i& c, const EditIndex::CellEdits& e) {
        const EditIndex::CellEdits* r = reserved.Cell(c);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->last, e.last);
        EXPECT_EQ(r->removed, e.removed);
    });
}

}  // namespace
