// BagBallsTest.cpp -- the ball counter the catching screens use: start value, spending, texts, store.
#include "tests/economy/EconomyFixture.h"

TEST_F(EconomyTest, NewGameStartsWithTheGivenCounters) {
    Bag* bag = MakeBag();
    // A new game: 5 balls, 0 coins, 0 eggs, 0 stat points, 1 gift and 5 energy.
    EXPECT_EQ(bag->GetCountBalls(), 5);
    EXPECT_EQ(bag->GetCountCoins(), 0);
    EXPECT_EQ(bag->GetCountEggs(), 0);
    EXPECT_EQ(bag->GetAllCountStats(), 0);
    EXPECT_EQ(bag->GetCountGifts(), 1);
    EXPECT_EQ(energy_->count_of_energy, 5);
    // Stored at start, except the stat points, which are written only when they change.
    EXPECT_EQ(Settings::GetInt("Balls"), 5);
    EXPECT_EQ(Settings::GetInt("Gift"), 1);
    EXPECT_EQ(Settings::GetInt("Day"), 5);
    EXPECT_EQ(Settings::GetInt("Energy"), 5);
    EXPECT_FALSE(Settings::HasKey("Stats"));
    EXPECT_EQ(bag->text_balls->text, "5");
}

TEST_F(EconomyTest, BallsAreSpentAndGainedWithTheirTextAndKey) {
    Bag* bag = MakeBag();
    bag->DecreaseCountBalls();
    EXPECT_EQ(bag->GetCountBalls(), 4);
    EXPECT_EQ(Settings::GetInt("Balls"), 4);
    EXPECT_EQ(bag->text_balls->text, "4");
    bag->IncreaseCountBalls(5);
    EXPECT_EQ(bag->GetCountBalls(), 9);
    EXPECT_EQ(Settings::GetInt("Balls"), 9);
    EXPECT_EQ(bag->text_balls->text, "9");
}

TEST_F(EconomyTest, BallsNeverGoBelowZeroNorWrap) {
    Settings::SetInt("Balls", 1);
    Bag* bag = MakeBag();
    bag->DecreaseCountBalls();
    bag->DecreaseCountBalls();
    EXPECT_EQ(bag->GetCountBalls(), 0);
    bag->IncreaseCountBalls(Counter::kMaxCount);
    bag->IncreaseCountBalls(Counter::kMaxCount);
    EXPECT_EQ(bag->GetCountBalls(), Counter::kMaxCount);
}
