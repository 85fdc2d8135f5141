// EconomyRunTest.cpp -- a scripted shop session headless: the bag's report keys, and what a restart reads back.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/DeviceClock.h"
#include "tests/app/GameRun.h"

namespace {

// Loaded by frame 471 at seed 7: the clicks come after loading.
const char* kSession =
    "at 5.5 clock 5 10 20\n"
    "at 6 click Bag Button\n"
    "at 6.2 click Shop Tab\n"
    "at 6.5 click Watch For Coins\n"
    "at 7 click Buy Button\n"          // 150 coins: 5 balls for 100
    "at 7.5 click Gift Tab\n"
    "at 8 click Open Gift\n"
    "at 8.5 click Gift OK\n"
    "at 9 click Close Bag\n";

}  // namespace

TEST(EconomyRun, AShopSessionReportsTheCountersAndTheAdvertsShown) {
    TempDir dir("economy-run");
    std::ofstream(dir / "shop.txt") << kSession;
    ASSERT_EQ(RunGame({"--headless", "--new-game", "3", "--seed", "7", "--save-dir", dir / "save", "--input",
                       dir / "shop.txt", "--report", dir / "r.json"}),
              0);
    DeviceClock::UseSystemClock();
    const auto r = ReadJson(dir / "r.json");
    // 150 - 100, and whatever the gift gave (its draws follow the wild creatures' in the one
    // random sequence, so the seed alone does not fix them).
    EXPECT_GE(r.at("coins").get<int>(), 50);
    EXPECT_GE(r.at("balls").get<int>(), 10);   // 5 + 5 bought, and whatever the gift gave
    EXPECT_EQ(r.at("gifts").get<int>(), 0);
    EXPECT_EQ(r.at("stat_points").get<int>(), 0);
    EXPECT_EQ(r.at("energy").get<int>(), 5);
    EXPECT_EQ(r.at("adverts_shown").at("rewarded").get<int>(), 1);
    EXPECT_EQ(r.at("adverts_shown").at("interstitial").get<int>(), 0);

    // The next start continues with what the session left.
    std::ofstream(dir / "idle.txt") << "at 0.5 clock 5 10 21\n";
    ASSERT_EQ(RunGame({"--headless", "--continue", "--seed", "7", "--save-dir", dir / "save", "--input",
                       dir / "idle.txt", "--report", dir / "r2.json"}),
              0);
    DeviceClock::UseSystemClock();
    const auto r2 = ReadJson(dir / "r2.json");
    EXPECT_EQ(r2.at("coins").get<int>(), r.at("coins").get<int>());
    EXPECT_EQ(r2.at("balls").get<int>(), r.at("balls").get<int>());
    EXPECT_EQ(r2.at("adverts_shown").at("rewarded").get<int>(), 0);
}
