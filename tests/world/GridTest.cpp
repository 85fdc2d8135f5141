// GridTest.cpp -- growable lists keep cells at their absolute positions; sparse maps and defaults.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "tests/world/PrintVectors.h"
#include "world/Chunk3D.h"
#include "world/List2D.h"
#include "world/List3D.h"
#include "world/Map2D.h"
#include "world/Map3D.h"

namespace {

struct Tag {
    int id = 0;
};

std::unique_ptr<Tag> MakeTag(int id) {
    auto t = std::make_unique<Tag>();
    t->id = id;
    return t;
}

}  // namespace

TEST(List3D, FirstObjectMakesABoxOfOneWhereverItLies) {
    // Far from the origin on purpose: joining the first object to the origin would make a box of
    // 2^40 cells here, which a stored position must never be able to ask for.
    const Vector3i far(1 << 20, 3, -(1 << 20));
    List3D<Tag> list;
    EXPECT_EQ(list.GetSize(), Vector3i(0, 0, 0));
    list.AddOrReplace(MakeTag(1), far);
    EXPECT_EQ(list.GetMin(), far);
    EXPECT_EQ(list.GetMax(), far + Vector3i::one);
    EXPECT_EQ(list.Get(far)->id, 1);
    EXPECT_EQ(list.SafeGet(0, 0, 0), nullptr);
    // The next object widens the box from there, keeping the first.
    list.AddOrReplace(MakeTag(2), far + Vector3i(2, 0, 0));
    EXPECT_EQ(list.GetSize(), Vector3i(3, 1, 1));
    EXPECT_EQ(list.Get(far)->id, 1);
}

TEST(List3D, GrowingKeepsEveryCellAtItsAbsolutePosition) {
    List3D<Tag> list(Vector3i(0, 0, 0), Vector3i(2, 2, 2));
    Tag* before[2][2][2];
    int id = 0;
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            for (int z = 0; z < 2; ++z) {
                list.Set(MakeTag(++id), x, y, z);
                before[x][y][z] = list.Get(x, y, z);
            }
    // Inside the bounds: no growth, the other cells stay.
    list.AddOrReplace(MakeTag(100), Vector3i(1, 1, 1));
    EXPECT_EQ(list.GetMin(), Vector3i(0, 0, 0));
    EXPECT_EQ(list.GetMax(), Vector3i(2, 2, 2));
    before[1][1][1] = list.Get(1, 1, 1);

    list.AddOrReplace(MakeTag(200), Vector3i(-1, 0, 0));
    EXPECT_EQ(list.GetMin(), Vector3i(-1, 0, 0));
    EXPECT_EQ(list.GetMax(), Vector3i(2, 2, 2));
    EXPECT_EQ(list.GetSize(), Vector3i(3, 2, 2));
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            for (int z = 0; z < 2; ++z) EXPECT_EQ(list.Get(x, y, z), before[x][y][z]) << x << y << z;
    EXPECT_EQ(list.Get(-1, 0, 0)->id, 200);
    EXPECT_EQ(list.Get(-1, 1, 1), nullptr);

    // A far corner on every axis at once.
    list.AddOrReplace(MakeTag(300), Vector3i(5, -3, 4));
    EXPECT_EQ(list.GetMin(), Vector3i(-1, -3, 0));
    EXPECT_EQ(list.GetMax(), Vector3i(6, 2, 5));
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            for (int z = 0; z < 2; ++z) EXPECT_EQ(list.Get(x, y, z), before[x][y][z]) << x << y << z;
    EXPECT_EQ(list.Get(-1, 0, 0)->id, 200);
    EXPECT_EQ(list.Get(Vector3i(5, -3, 4))->id, 300);
}

TEST(List3D, SafeGetNeverGrowsAndGetInstanceCreatesOnce) {
    List3D<Tag> list;
    EXPECT_EQ(list.SafeGet(3, 3, 3), nullptr);
    EXPECT_EQ(list.GetMax(), Vector3i(0, 0, 0));
    Tag* made = list.GetInstance(3, -2, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(list.GetMin(), Vector3i(3, -2, 1));   // a box of one: the first object's own cell
    EXPECT_EQ(list.GetMax(), Vector3i(4, -1, 2));
    EXPECT_EQ(list.GetInstance(Vector3i(3, -2, 1)), made);
    EXPECT_EQ(list.SafeGet(3, -2, 1), made);
}

TEST(List3D, GetAndSetOutsideTheBoundsAreIndexErrors) {
    List3D<Tag> list(Vector3i(0, 0, 0), Vector3i(2, 2, 2));
    EXPECT_THROW(list.Get(2, 0, 0), std::out_of_range);
    EXPECT_THROW(list.Set(MakeTag(1), -1, 0, 0), std::out_of_range);
    EXPECT_TRUE(list.IsCorrectIndex(1, 1, 1));
    EXPECT_FALSE(list.IsCorrectIndex(1, 2, 1));
}

TEST(List2D, GrowsToTheExactBoxAndKeepsCells) {
    List2D<Tag> list;
    list.AddOrReplace(MakeTag(1), Vector2i(2, 1));
    Tag* kept = list.Get(2, 1);
    list.AddOrReplace(MakeTag(2), Vector2i(-3, -1));
    EXPECT_EQ(list.Get(2, 1), kept);
    EXPECT_EQ(list.Get(-3, -1)->id, 2);
    EXPECT_FALSE(list.IsCorrectIndex(3, 1));   // max x is 3, exclusive
    EXPECT_TRUE(list.IsCorrectIndex(-3, 1));
    EXPECT_EQ(list.SafeGet(-4, 0), nullptr);
    EXPECT_THROW(list.Get(-4, 0), std::out_of_range);
    List2D<Tag> far;
    far.AddOrReplace(MakeTag(3), Vector2i(1 << 24, -(1 << 24)));   // no box reaching the origin
    EXPECT_FALSE(far.IsCorrectIndex(0, 0));
    EXPECT_FALSE(far.IsCorrectIndex((1 << 24) - 1, -(1 << 24)));
    Tag* made = list.GetInstance(0, 0);
    EXPECT_EQ(list.GetInstance(Vector2i(0, 0)), made);
}

TEST(Map2D, DefaultOnlyForChunksNeverWritten) {
    Map2D<int> map(5);
    EXPECT_EQ(map.Get(0, 0), 5);
    map.Set(1, 0, 0);
    EXPECT_EQ(map.Get(0, 0), 1);
    EXPECT_EQ(map.Get(1, 0), 0);    // same chunk: new cells are zero, not the default
    EXPECT_EQ(map.Get(16, 0), 5);   // next chunk never written
    EXPECT_EQ(map.Get(-1, 0), 5);
    EXPECT_EQ(map.GetChunk(0, 0), map.GetChunkInstance(0, 0));
    EXPECT_EQ(map.GetChunk(-1, 0), nullptr);
}

TEST(Map3D, NegativeCoordinatesLandInTheirOwnChunks) {
    Map3D<uint8_t> map(7);
    map.Set(3, -1, -1, -1);
    map.Set(4, Vector3i(-16, 0, 16));
    EXPECT_EQ(map.Get(-1, -1, -1), 3);
    EXPECT_EQ(map.GetChunk(-1, -1, -1)->Get(15, 15, 15), 3);
    EXPECT_EQ(map.Get(-16, 0, 16), 4);
    EXPECT_EQ(map.GetChunk(Vector3i(-1, 0, 1))->Get(0, 0, 0), 4);
    EXPECT_EQ(map.Get(-2, -1, -1), 0);   // written chunk, untouched cell
    EXPECT_EQ(map.Get(0, 0, 0), 7);      // chunk never written
}

TEST(Chunk3D, CellsStartAtZeroAndRejectOutsideCoordinates) {
    Chunk3D<int> chunk;
    EXPECT_EQ(chunk.Get(15, 15, 15), 0);
    chunk.Set(9, Vector3i(1, 2, 3));
    EXPECT_EQ(chunk.Get(1, 2, 3), 9);
    EXPECT_THROW(chunk.Get(16, 0, 0), std::out_of_range);
    EXPECT_THROW(chunk.Set(1, 0, -1, 0), std::out_of_range);
}
