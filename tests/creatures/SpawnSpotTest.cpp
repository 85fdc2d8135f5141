// SpawnSpotTest.cpp -- the bounded column search: land found, water refused in 200 draws, draws unchanged.
#include <gtest/gtest.h>

#include <cmath>

#include "creatures/SpawnSpot.h"
#include "platform/services/Random.h"
#include "tests/world/WorldFixture.h"

namespace {

// One stone layer at `top` over the whole spawn box around the origin: land everywhere.
void Land(WorldFixture& w, int top) {
    for (int x = -61; x <= 81; ++x)
        for (int z = -81; z <= 81; ++z) w.map->SetBlock(&w.stone, x, top, z);
}

TEST(SpawnSpot, OverOpenWaterGivesUpAfterTwoHundredDrawsLeavingTheRestOfTheSequence) {
    WorldFixture w;
    for (int x = -61; x <= 81; ++x)
        for (int z = -81; z <= 81; ++z) w.map->SetBlock(&w.water, x, 50, z);   // the sea, nothing above
    Random::InitState(5);
    int rolls = 0;
    EXPECT_FALSE(SpawnSpot::Find(*w.map, Vector3::zero(), 1.0f, [&] { ++rolls; }));
    EXPECT_EQ(rolls, SpawnSpot::kMaxDraws);
    // Exactly two draws per try: the sequence after it is that of 400 plain draws.
    const Random::State after = Random::GetState();
    Random::InitState(5);
    for (int i = 0; i < 2 * SpawnSpot::kMaxDraws; ++i) Random::Range(0.0f, 1.0f);
    EXPECT_EQ(Random::GetState(), after);
}

TEST(SpawnSpot, OnLandTakesTheFirstDrawAtTheColumnTopPlusTheLift) {
    WorldFixture w;
    Land(w, 60);
    Random::InitState(9);
    const float x = 3.0f + Random::Range(-60.0f, 80.0f);
    const float z = -2.0f + Random::Range(-80.0f, 80.0f);
    Random::InitState(9);
    const auto spot = SpawnSpot::Find(*w.map, Vector3(3.0f, 70.0f, -2.0f), 0.5f);
    ASSERT_TRUE(spot);
    EXPECT_EQ(*spot, Vector3(x, 60.5f, z));
}

TEST(SpawnSpot, ColumnOfTheTruncatedPositionSoSomeSpawnsStandInsideTheNextColumn) {
    // Land at 51 everywhere, with every column of even x one higher: a creature put at x = -3.7
    // reads column -3 (truncated) but stands in cell -4, whose block may be higher.
    WorldFixture w;
    Land(w, 51);
    for (int x = -60; x <= 80; x += 2)
        for (int z = -80; z <= 80; ++z) w.map->SetBlock(&w.stone, x, 52, z);
    Random::InitState(31);
    int inside = 0, spawns = 0;
    for (int i = 0; i < 400; ++i) {
        const auto spot = SpawnSpot::Find(*w.map, Vector3::zero(), 1.0f);
        ASSERT_TRUE(spot);
        ++spawns;
        const int cell_x = static_cast<int>(std::lround(spot->x)), cell_z = static_cast<int>(std::lround(spot->z));
        const int feet = static_cast<int>(std::lround(spot->y));
        if (!w.map->GetBlock(cell_x, feet, cell_z).IsEmpty()) ++inside;
    }
    // Some land inside a block (to be pushed out by the collision), most do not.
    EXPECT_GT(inside, 0);
    EXPECT_LT(inside, spawns / 2);
}

}  // namespace
