// StepCadenceTest.cpp -- one footstep per stride on the ground, none in the air or on a teleport.
#include <gtest/gtest.h>

#include "audio/SoundMaterial.h"
#include "audio/StepCadence.h"

namespace {

// Feeds StepCadence one distance per move with a flag for being on the ground, and takes each true
// result as a footstep. The distance walked builds up between calls, so the order of the calls
// matters within a test. A separate table takes block names through MaterialOfBlock to the sounds
// for stepping, breaking and placing.
TEST(StepCadence, OneStepPerStrideWalked) {
    // 6 units per second in 0.02 s physics steps: 0.12 units a step.
    StepCadence c;
    int steps = 0;
    int first = -1;
    for (int i = 0; i < 500; ++i)
        if (c.Advance(0.12f, true)) {
            ++steps;
            if (first < 0) first = i;
        }
    // The excess over a stride has to carry into the next one. Restarting from zero after each
    // step would need 17 moves every time and give only 29 steps in 500 moves.
    EXPECT_EQ(steps, 30) << "60 units walked, a stride of 2";
    EXPECT_EQ(first, 16) << "the 17th move reaches 2.04 units";
}

TEST(StepCadence, AirAndTeleportsAddNothing) {
    StepCadence c;
    EXPECT_FALSE(c.Advance(1.5f, true));
    EXPECT_FALSE(c.Advance(5.0f, false)) << "in the air";
    EXPECT_FLOAT_EQ(c.walked(), 1.5f) << "the walked distance is kept over a jump";
    // 1.5 kept from before the jump plus 0.6 makes 2.1, just over the stride of 2.
    EXPECT_TRUE(c.Advance(0.6f, true));
    EXPECT_FALSE(c.Advance(100.0f, true)) << "a teleport";
    // The teleport also clears the 0.1 left over from the last step.
    EXPECT_FLOAT_EQ(c.walked(), 0.0f);
    EXPECT_FALSE(c.Advance(-1.0f, true));
}

TEST(SoundMaterial, BlocksByName) {
    struct Case { const char* block; Sfx step, brk, place; };
    for (const Case& c : {Case{"Grass", Sfx::StepGrass, Sfx::BreakGrass, Sfx::PlaceGrass},
                          Case{"Dirt", Sfx::StepGrass, Sfx::BreakGrass, Sfx::PlaceGrass},
                          Case{"Stone", Sfx::StepStone, Sfx::BreakStone, Sfx::PlaceStone},
                          Case{"Planks", Sfx::StepStone, Sfx::BreakWood, Sfx::PlaceWood},
                          Case{"Sand", Sfx::StepSand, Sfx::BreakSand, Sfx::PlaceSand},
                          Case{"Leaves", Sfx::StepGrass, Sfx::BreakPlant, Sfx::PlacePlant},
                          Case{"Glass", Sfx::StepStone, Sfx::BreakGlass, Sfx::PlaceGlass},
                          Case{"Water", Sfx::StepWater, Sfx::Splash, Sfx::Splash},
                          Case{"Unheard Of", Sfx::StepStone, Sfx::BreakStone, Sfx::PlaceStone}}) {
        // The three sounds are looked up separately from one material, so they need not match:
        // Planks sound like stone underfoot but break as wood. An unknown name falls back to
        // stone.
        const SoundMaterial m = MaterialOfBlock(c.block);
        EXPECT_EQ(StepFor(m), c.step) << c.block;
        EXPECT_EQ(BreakFor(m), c.brk) << c.block;
        EXPECT_EQ(PlaceFor(m), c.place) << c.block;
    }
}

}  // namespace
