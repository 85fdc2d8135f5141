// CrashTest.cpp -- a SIGKILL in the middle of a purchase sequence keeps every ended frame whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/economy/EconomyFixture.h"

namespace {

// Buys 5 balls for 100 coins in every frame; in frame `killAt` it buys and then dies before the
// frame ends, so that frame's writes are pending and never committed.
class Buyer : public Component {
public:
    Ref<Bag> bag;
    int frames = 0;
    int killAt = 0;
    void Update() override {
        if (!bag) return;
        bag->BuyBalls(100, 5);
        if (++frames == killAt) raise(SIGKILL);
    }
};

constexpr int kStartCoins = 10000;
constexpr int kKillFrame = 37;

}  // namespace

TEST_F(EconomyTest, ASigkillMidPurchaseKeepsEveryEndedFrameWhole) {
    EndRun();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StartRun();
        Bag* bag = MakeBag();
        bag->SetCoins(kStartCoins);
        Step();   // the start values commit
        auto* buyer = scene().CreateObject("Buyer")->AddComponent<Buyer>();
        buyer->bag = bag;
        buyer->killAt = kKillFrame;
        for (int i = 0; i < 1000; ++i) Step();
        _exit(3);   // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended otherwise: " << status;

    StartRun();
    Bag& bag = *MakeBag();
    // Frames 1..36 ended; the 37th's purchase was never committed, wholly.
    const int bought = kKillFrame - 1;
    EXPECT_EQ(bag.GetCountCoins(), kStartCoins - 100 * bought);
    EXPECT_EQ(bag.GetCountBalls(), 5 + 5 * bought);
    EXPECT_EQ((kStartCoins - bag.GetCountCoins()) / 100 * 5, bag.GetCountBalls() - 5);
    EXPECT_EQ(bag.coins_in_shop->text, std::to_string(bag.GetCountCoins()));
    EXPECT_EQ(bag.text_balls->text, std::to_string(bag.GetCountBalls()));
}
