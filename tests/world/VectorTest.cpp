// VectorTest.cpp -- integer vectors: constants, neighbour order, hashes, text and chunk arithmetic.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "tests/world/PrintVectors.h"
#include "world/Chunk.h"
#include "world/Vector2i.h"
#include "world/Vector3i.h"

// Checks the integer vectors on their own, then the arithmetic that splits a world cell into a
// chunk index and a local cell and joins the two again. The cases work on plain values, with no
// scene or map, so their order does not matter. The directions are stored as opposite pairs,
// negative side first on each axis, and code that indexes the array depends on that order.
TEST(Vector3i, DirectionsRunLeftRightBackForwardDownUp) {
    const Vector3i expected[] = {{-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Vector3i::directions[static_cast<size_t>(i)], expected[i]) << i;
    EXPECT_EQ(Vector3i::forward, Vector3i(0, 0, 1));
    EXPECT_EQ(Vector3i::left, Vector3i(-1, 0, 0));
    EXPECT_EQ(Vector2i::down, Vector2i(0, -1));
}

TEST(Vector3i, ArithmeticMinMaxAndDistance) {
    const Vector3i a(1, -2, 3), b(-4, 5, 0);
    EXPECT_EQ(a + b, Vector3i(-3, 3, 3));
    EXPECT_EQ(a - b, Vector3i(5, -7, 3));
    EXPECT_EQ(Vector3i::Min(a, b), Vector3i(-4, -2, 0));
    EXPECT_EQ(Vector3i::Max(a, b), Vector3i(1, 5, 3));
    EXPECT_EQ(Vector3i::DistanceSquared(a, b), 25 + 49 + 9);
    EXPECT_EQ(a.DistanceSquared(b), 83);
    EXPECT_TRUE(Vector3i(1, 2, 3) != Vector3i(1, 2, 4));   // one component differing is enough
    EXPECT_FALSE(Vector3i(1, 2, 3) != Vector3i(1, 2, 3));
    // The two-argument constructor leaves z at 0.
    EXPECT_EQ(Vector3i(7, 8), Vector3i(7, 8, 0));
    const Vector3 f = Vector3i(-2, 0, 7);
    EXPECT_EQ(f, Vector3(-2.0f, 0.0f, 7.0f));
}

// z is shifted right by two, so its low two bits are lost: z = 3 adds nothing, and vectors
// differing only in a z from 0 to 3 share a hash.
TEST(Vector3i, HashMixesShiftedComponents) {
    EXPECT_EQ(Vector3i(1, 2, 3).GetHashCode(), 9);     // 1 ^ 8 ^ 0
    EXPECT_EQ(Vector3i(0, 0, -8).GetHashCode(), -2);   // -8 >> 2 arithmetically
    EXPECT_EQ(Vector2i(3, 1).GetHashCode(), 7);        // 3 ^ 4
}

TEST(Vector3i, TextAndUntypedEquality) {
    EXPECT_EQ(Vector3i(-2, 0, 7).ToString(), "Vector3i(-2 0 7)");
    EXPECT_EQ(Vector3i(1, 2, 3).ToString(), "Vector3i(1 2 3)");
    EXPECT_EQ(Vector2i(0, 0).ToString(), "Vector2i(0 0)");
    EXPECT_EQ(Vector2i(3, -4).ToString(), "Vector2i(3 -4)");
    EXPECT_TRUE(Vector3i(1, 2, 3).Equals(std::any(Vector3i(1, 2, 3))));
    EXPECT_FALSE(Vector3i(1, 2, 3).Equals(std::any(Vector3i(1, 2, 4))));
    // z is 0 here so that the numbers agree and only the type can make the result false.
    EXPECT_FALSE(Vector3i(1, 2, 0).Equals(std::any(Vector2i(1, 2))));   // another type
    EXPECT_FALSE(Vector2i(1, 2).Equals(std::any(std::string("Vector2i(1 2)"))));
    EXPECT_TRUE(Vector2i(1, 2).Equals(std::any(Vector2i(1, 2))));
}

// Chunk indices round down, not toward zero: -17 lies in chunk -2 at local 15, because -2 * 16 +
// 15 = -17. Local coordinates therefore stay in 0..15 for negative cells too.
TEST(ChunkArithmetic, ShiftsAndMasksNegativeCoordinates) {
    struct Case {
        int world, chunk, local;
    };
    const Case cases[] = {
        {0, 0, 0}, {15, 0, 15}, {16, 1, 0}, {-1, -1, 15}, {-16, -1, 0}, {-17, -2, 15}, {-33, -3, 15}, {31, 1, 15},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Chunk::ToChunkPosition(c.world, c.world, c.world), Vector3i(c.chunk, c.chunk, c.chunk)) << c.world;
        EXPECT_EQ(Chunk::ToLocalPosition(Vector3i(c.world, c.world, c.world)), Vector3i(c.local, c.local, c.local))
            << c.world;
        // The way back, chunk * 16 + local, must return the cell started from.
        EXPECT_EQ(Chunk::ToWorldPosition(Vector3i(c.chunk, 0, 0), Vector3i(c.local, 0, 0)).x, c.world);
    }
}

TEST(ChunkArithmetic, LocalPositionIsCorrectOnlyInsideTheChunk) {
    EXPECT_TRUE(Chunk::IsCorrectLocalPosition(0, 15, 7));
    EXPECT_FALSE(Chunk::IsCorrectLocalPosition(-1, 0, 0));
    EXPECT_FALSE(Chunk::IsCorrectLocalPosition(Vector3i(0, 16, 0)));
}

// FixCoords changes both arguments in place and returns whether any axis moved. Local -1 becomes
// 15 with the chunk index down by one; 16 becomes 0 with it up by one. Only locals from -16 to 31
// end up in range: -17 becomes -1, still outside.
TEST(ChunkArithmetic, FixCoordsMovesByOneChunkPerAxis) {
    struct Case {
        Vector3i local, chunkOut, localOut;
        bool changed;
    };
    const Case cases[] = {
        {{-1, 16, 5}, {-1, 1, 0}, {15, 0, 5}, true},
        {{3, 3, 3}, {0, 0, 0}, {3, 3, 3}, false},
        {{-16, 31, 0}, {-1, 1, 0}, {0, 15, 0}, true},
        // Further out than one chunk: moved by one chunk only.
        {{-17, 32, 15}, {-1, 1, 0}, {-1, 16, 15}, true},
    };
    for (const Case& c : cases) {
        Vector3i chunk(0, 0, 0), local = c.local;
        EXPECT_EQ(Chunk::FixCoords(chunk, local), c.changed) << c.local.ToString();
        EXPECT_EQ(chunk, c.chunkOut) << c.local.ToString();
        EXPECT_EQ(local, c.localOut) << c.local.ToString();
    }
}
