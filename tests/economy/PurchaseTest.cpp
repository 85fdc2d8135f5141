// PurchaseTest.cpp -- the shop's purchases: exactly enough, too few and saturated coins, on a store file.
#include <functional>
#include <string>

#include "tests/economy/EconomyFixture.h"

namespace {

// A table of purchases lets the same checks run over balls, eggs and gifts, each entry pairing a
// buying call with the reader of what it gives. The tests set an exact balance, buy, and compare
// coins, goods and the refusal panel, restarting between entries while the store carries over.
// Further tests cover energy, negative prices, counters at their limits and damaged stored rows.
struct Purchase {
    const char* name;
    std::function<void(Bag&, int price)> buy;
    std::function<int(Bag&)> goods;   // what the purchase gives, read back
    // Must equal the amount fixed inside the buy call, such as 5 for BuyBalls(p, 5); a gift
    // purchase takes no amount and adds 1.
    int gain;
};

const Purchase kPurchases[] = {
    {"balls", [](Bag& b, int p) { b.BuyBalls(p, 5); }, [](Bag& b) { return b.GetCountBalls(); }, 5},
    {"eggs", [](Bag& b, int p) { b.BuyEggs(p, 2); }, [](Bag& b) { return b.GetCountEggs(); }, 2},
    {"gift", [](Bag& b, int p) { b.BuyGifts(p); }, [](Bag& b) { return b.GetCountGifts(); }, 1},
};

}  // namespace

TEST_F(EconomyTest, PurchaseWithExactlyEnoughCoinsSucceedsAndLeavesZero) {
    for (const Purchase& p : kPurchases) {
        SCOPED_TRACE(p.name);
        Bag& bag = *MakeBag();
        // SetCoins adds to the balance instead of replacing it, so the difference is passed: from
        // 0 coins this adds 120.
        bag.SetCoins(120 - bag.GetCountCoins());
        // Read afresh for each entry, because a bag may start with goods already, such as five
        // balls.
        const int before = p.goods(bag);
        p.buy(bag, 120);
        EXPECT_EQ(bag.GetCountCoins(), 0);
        EXPECT_EQ(p.goods(bag), before + p.gain);
        EXPECT_FALSE(Shown(bag.panel_NotEnoughMoney));
        Restart();
        // What was bought is what the next run reads.
        Bag& again = *MakeBag();
        EXPECT_EQ(again.GetCountCoins(), 0);
        EXPECT_EQ(p.goods(again), before + p.gain);
        EXPECT_EQ(again.coins_in_shop->text, "0");
        // The second restart ends the run that only read the result back, so the next entry begins
        // with its own bag.
        Restart();
    }
}

TEST_F(EconomyTest, PurchaseWithTooFewCoinsIsRefusedAndChangesNothing) {
    for (const Purchase& p : kPurchases) {
        SCOPED_TRACE(p.name);
        Bag& bag = *MakeBag();
        // One coin short of the price. A refusal keeps the coins, so the second entry already
        // starts at 119 and adds 0.
        bag.SetCoins(119 - bag.GetCountCoins());
        const int before = p.goods(bag);
        p.buy(bag, 120);
        EXPECT_EQ(bag.GetCountCoins(), 119);
        EXPECT_EQ(p.goods(bag), before);
        EXPECT_TRUE(Shown(bag.panel_NotEnoughMoney));
        Restart();
    }
}

// Subtracting -500 would add 500 coins, so the price itself must be refused; the balance stays 0
// and the balls stay at the starting 5.
TEST_F(EconomyTest, ANegativePriceIsRefusedRatherThanPayingThePlayer) {
    Bag& bag = *MakeBag();
    bag.BuyBalls(-500, 5);
    EXPECT_EQ(bag.GetCountCoins(), 0);
    EXPECT_EQ(bag.GetCountBalls(), 5);
    EXPECT_TRUE(Shown(bag.panel_NotEnoughMoney));
}

TEST_F(EconomyTest, SaturatedCountersHoldAtTheirLimitThroughPurchases) {
    Bag& bag = *MakeBag();
    bag.SetCoins(Counter::kMaxCount);
    // The second addition goes past the limit and must hold there, neither wrapping nor growing.
    bag.SetCoins(Counter::kMaxCount);
    EXPECT_EQ(bag.GetCountCoins(), Counter::kMaxCount);
    bag.IncreaseCountBalls(Counter::kMaxCount);
    bag.BuyBalls(100, 5);
    // The balls stay at the limit; the coins are still paid.
    EXPECT_EQ(bag.GetCountBalls(), Counter::kMaxCount);
    EXPECT_EQ(bag.GetCountCoins(), Counter::kMaxCount - 100);
    // Twice the limit is more than any balance can hold, so the result must stop at 0 instead of
    // going negative.
    bag.SetCoins(-2 * Counter::kMaxCount);
    EXPECT_EQ(bag.GetCountCoins(), 0);
}

TEST_F(EconomyTest, BuyingEnergyRefillsAndTakesTheCoinsEvenWhenFull) {
    Bag& bag = *MakeBag();
    bag.SetCoins(300);
    energy_->Inc_Dec_Energy(-1);
    energy_->Inc_Dec_Energy(-1);
    // The three purchases take the balance from 300 to 150, then to 0, and the last is refused for
    // lack of coins.
    bag.Buy_Energy(150);
    EXPECT_EQ(energy_->count_of_energy, 5);
    EXPECT_FALSE(energy_->is_cor_ACTIVE);
    EXPECT_EQ(bag.GetCountCoins(), 150);
    // Kept as the game has it: at full energy the refill is still paid for.
    bag.Buy_Energy(150);
    EXPECT_EQ(bag.GetCountCoins(), 0);
    bag.Buy_Energy(150);
    EXPECT_TRUE(Shown(bag.panel_NotEnoughMoney));
}

TEST_F(EconomyTest, StoredCountersOutsideTheirRangeAreClampedAndKeptAside) {
    MakeBag();
    Restart();
    // Two rows have the right type but lie outside the range, and two have another type. The first
    // pair is clamped; the second falls back to the fresh counts, 5 balls and 0 eggs.
    Settings::SetInt("Coins", -40);
    Settings::SetInt("Stats", 2147483647);
    Settings::SetString("Balls", "many");
    Settings::SetFloat("Egs", 2.5f);
    Bag& bag = *MakeBag();
    EXPECT_EQ(bag.GetCountCoins(), 0);
    EXPECT_EQ(bag.GetAllCountStats(), Counter::kMaxCount);
    EXPECT_EQ(bag.GetCountBalls(), 5);
    EXPECT_EQ(Settings::GetString("Coins.unreadable"), "-40");
    EXPECT_EQ(Settings::GetString("Stats.unreadable"), "2147483647");
    // A row of another type is kept as the value it holds, not lost under the fresh count.
    EXPECT_EQ(Settings::GetString("Balls.unreadable"), "many");
    EXPECT_EQ(Settings::GetString("Egs.unreadable"), "2.5");
    EXPECT_EQ(bag.GetCountEggs(), 0);
    // The clamped value is also written back, so the bad number does not remain under the live
    // key.
    EXPECT_EQ(Settings::GetInt("Coins"), 0);
    EXPECT_TRUE(UnreadableSave::HasNotice());
}

TEST(CounterArithmetic, SaturatesInsteadOfWrapping) {
    struct Case {
        int a, b, lo, hi, expected;
    };
    // The first three rows stay inside, pass the top (35 becomes 10) and pass the bottom (-25
    // becomes 0). The last two have sums that do not fit in an int. The lowest int is written as
    // -2147483647 - 1 because 2147483648 is not an int literal.
    const Case cases[] = {
        {5, 3, 0, 10, 8},
        {5, 30, 0, 10, 10},
        {5, -30, 0, 10, 0},
        {2147483647, 2147483647, 0, 2147483647, 2147483647},
        {-2147483647 - 1, -1, -2147483647 - 1, 0, -2147483647 - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Counter::SaturatingAdd(c.a, c.b, c.lo, c.hi), c.expected) << c.a << " + " << c.b;
}
