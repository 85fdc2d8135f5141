// EnergyTest.cpp -- energy: spending, the 160 s regeneration, and the clock catch-up over pauses and restarts.
#include "tests/economy/EconomyFixture.h"

TEST(EnergyCatchUp, CreditsEachFourMinutesWithinTheHourAndRefillsOnAnotherHour) {
    struct Case {
        int energy, hourThen, minuteThen, hourNow, minuteNow, expected;
        const char* why;
    };
    const Case cases[] = {
        {1, 10, 20, 10, 33, 4, "13 minutes: 3 whole steps of 4"},
        {1, 10, 20, 10, 23, 1, "3 minutes: no whole step"},
        {1, 10, 20, 10, 36, 5, "16 minutes give 4: a result above 4 refills"},
        {0, 10, 20, 10, 20, 0, "no time passed"},
        {1, 10, 20, 11, 5, 5, "another clock hour refills"},
        {2, 23, 50, 0, 10, 5, "past midnight is another hour"},
        {3, 10, 40, 10, 10, 3, "same hour, earlier minute (a later day or the clock set back): no gain"},
        {0, 10, 59, 10, 0, 0, "the largest negative gap never goes below 0"},
        {9, 10, 20, 10, 20, 5, "a stored value above 5 is held at 5"},
        {-4, 10, 20, 10, 24, 1, "a stored value below 0 counts from 0"},
        // Stored minutes far outside 0..59 (an edited store): the gap is taken without overflow.
        {2, 10, -2147483601, 10, 59, 5, "a huge gap refills"},
        {2, 10, 2147483647, 10, -2, 2, "a huge negative gap gives nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnergyScript::CatchUp(c.energy, c.hourThen, c.minuteThen, c.hourNow, c.minuteNow), c.expected) << c.why;
}

TEST_F(EconomyTest, AFightStartsTheRegenerationWhichGivesOnePointPer160Seconds) {
    MakeBag();
    energy_->Inc_Dec_Energy(-1);
    energy_->Inc_Dec_Energy(-1);
    EXPECT_EQ(energy_->count_of_energy, 3);
    EXPECT_TRUE(energy_->is_cor_ACTIVE);
    EXPECT_EQ(Settings::GetInt("Energy"), 3);
    EXPECT_EQ(energy_->text_enrgy->text, "3");
    StepSeconds(159.9);
    EXPECT_EQ(energy_->count_of_energy, 3);
    // One routine for the two points: the second spend did not start another.
    StepSeconds(0.2);
    EXPECT_EQ(energy_->count_of_energy, 4);
    EXPECT_TRUE(energy_->is_cor_ACTIVE);
    StepSeconds(160.0);
    EXPECT_EQ(energy_->count_of_energy, 5);
    EXPECT_FALSE(energy_->is_cor_ACTIVE);
    StepSeconds(400.0);
    EXPECT_EQ(energy_->count_of_energy, 5);
}

TEST_F(EconomyTest, EnergyStaysWithinZeroAndFive) {
    MakeBag();
    for (int i = 0; i < 7; ++i) energy_->Inc_Dec_Energy(-1);
    EXPECT_EQ(energy_->count_of_energy, 0);
    EXPECT_FALSE(bag_->IsEnergyEnough());
    energy_->SetAll_Energy();
    energy_->Inc_Dec_Energy(+1);
    EXPECT_EQ(energy_->count_of_energy, 5);
    EXPECT_FALSE(energy_->is_cor_ACTIVE);
    EXPECT_TRUE(bag_->IsEnergyEnough());
}

TEST_F(EconomyTest, RestartInTheSameHourCreditsTheMinutesAndAnotherHourRefills) {
    MakeBag();
    for (int i = 0; i < 4; ++i) energy_->Inc_Dec_Energy(-1);
    ASSERT_EQ(energy_->count_of_energy, 1);
    Restart();  // quit at 10:20 with 1
    SetClock(5, 10, 33);
    MakeBag();
    EXPECT_EQ(energy_->count_of_energy, 4);
    EXPECT_TRUE(energy_->is_cor_ACTIVE);
    EXPECT_EQ(Settings::GetInt("Energy"), 4);

    for (int i = 0; i < 3; ++i) energy_->Inc_Dec_Energy(-1);
    Restart();  // quit at 10:33 with 1
    SetClock(5, 11, 5);
    MakeBag();
    EXPECT_EQ(energy_->count_of_energy, 5);
}

TEST_F(EconomyTest, RestartOnALaterDayAtTheSameHourWithAnEarlierMinuteGivesNothing) {
    MakeBag();
    for (int i = 0; i < 3; ++i) energy_->Inc_Dec_Energy(-1);
    Restart();
    SetClock(6, 10, 5);
    MakeBag();
    EXPECT_EQ(energy_->count_of_energy, 2);
    EXPECT_TRUE(energy_->is_cor_ACTIVE);
}

TEST_F(EconomyTest, StoredEnergyOutsideItsRangeIsClampedAndKeptAside) {
    MakeBag();
    Restart();
    Settings::SetInt("Energy", 9);
    MakeBag();
    EXPECT_EQ(energy_->count_of_energy, 5);
    EXPECT_EQ(Settings::GetInt("Energy"), 5);
    EXPECT_EQ(Settings::GetString("Energy.unreadable"), "9");
}

// The pause stops the real-time routine, so that the resume's catch-up credits the paused minutes
// only once; the routine then goes on with what it had left.
TEST_F(EconomyTest, InGamePauseCreditsEachMinuteOnce) {
    MakeBag();
    for (int i = 0; i < 4; ++i) energy_->Inc_Dec_Energy(-1);
    StepSeconds(100.0);
    bag_->Pause(true);
    EXPECT_FALSE(energy_->is_cor_ACTIVE);
    EXPECT_EQ(Settings::GetInt("Minute"), 20);
    // Eight real minutes paused; the clock moves from 10:20 to 10:28.
    StepSeconds(480.0);
    EXPECT_EQ(energy_->count_of_energy, 1);
    SetClock(5, 10, 28);
    bag_->Pause(false);
    EXPECT_EQ(energy_->count_of_energy, 3);
    // A second resume (Escape after the pause button) credits nothing more.
    bag_->Pause(false);
    EXPECT_EQ(energy_->count_of_energy, 3);
    // A gap that gave points starts the next one afresh: 160 s from the resume.
    StepSeconds(159.0);
    EXPECT_EQ(energy_->count_of_energy, 3);
    StepSeconds(1.1);
    EXPECT_EQ(energy_->count_of_energy, 4);
}

TEST_F(EconomyTest, AShortPauseKeepsTheTimeAlreadyWaited) {
    MakeBag();
    energy_->Inc_Dec_Energy(-1);
    StepSeconds(100.0);
    bag_->Pause(true);
    StepSeconds(30.0);
    bag_->Pause(false);  // same minute: nothing credited
    EXPECT_EQ(energy_->count_of_energy, 4);
    StepSeconds(59.0);
    EXPECT_EQ(energy_->count_of_energy, 4);
    StepSeconds(1.1);
    EXPECT_EQ(energy_->count_of_energy, 5);
}

TEST_F(EconomyTest, GoingToTheBackgroundAndBackCatchesUpOnce) {
    MakeBag();
    for (int i = 0; i < 5; ++i) energy_->Inc_Dec_Energy(-1);
    // The engine tells every component, and the pause control tells the bag too: both at once.
    test_->engine().ApplicationPause(true);
    bag_->Pause(true);
    SetClock(5, 10, 29);
    test_->engine().ApplicationPause(false);
    bag_->Pause(false);
    EXPECT_EQ(energy_->count_of_energy, 2);
    Step();
    EXPECT_EQ(store_->GetInt("Energy"), 2);
}
