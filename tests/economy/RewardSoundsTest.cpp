// RewardSoundsTest.cpp -- coins gained chime, coins spent do not; an award panel and an opened
// box chime; the bag and its panels sound as they open and close.
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "tests/economy/EconomyFixture.h"

// A recording audio system is added to the engine before the bag is made, and the record is
// cleared once the bag exists, so each test sees just the sounds its own calls cause. Names gives
// the clips in playing order, which lets a test compare whole sequences and catch a missing, extra
// or misplaced sound.
class RewardSounds : public EconomyTest {
protected:
    void SetUp() override {
        audio_ = test_->engine().AddSystem(std::make_unique<AudioSystem>());
        MakeBag();
        audio_->ClearRecord();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const PlayedSound& p : audio_->played()) out.push_back(p.clip);
        return out;
    }
    AudioSystem* audio_ = nullptr;
};

TEST_F(RewardSounds, GainedCoinsChimeAndSpentOnesDoNot) {
    bag_->SetCoins(50);
    bag_->SetCoins(-20);
    // Adding zero is not a gain: 50 - 20 + 0 leaves 30 coins and a single chime.
    bag_->SetCoins(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"coin"}));
    EXPECT_EQ(audio_->played()[0].bus, AudioBus::Interface) << "heard wherever the player stands";
    EXPECT_EQ(bag_->GetCountCoins(), 30);
}

TEST_F(RewardSounds, TheBattleAwardPanelChimesAndItsCoinsChimeWhenGranted) {
    GameObject* panel = scene().CreateObject("Awards Panel");
    panel->SetActive(false);
    bag_->panel_AwardsForBattle = panel;
    // Showing the award sounds the panel alone; the coin chime waits until the player confirms and
    // the coins are granted.
    bag_->SetAward_For_Battle("Coins", nullptr, 40, "Points", nullptr, 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"award"}));
    bag_->OnOkAwardBattle();
    EXPECT_EQ(Names(), (std::vector<std::string>{"award", "coin"}));
}

TEST_F(RewardSounds, PanelsSoundOnlyWhenTheyReallyOpenOrClose) {
    GameObject* panel = scene().CreateObject("Shop");
    panel->SetActive(false);
    bag_->OPENGM(panel);
    bag_->OPENGM(panel);   // already open
    bag_->Close(panel);
    bag_->Close(panel);    // already closed
    bag_->OnBag();
    bag_->OnBagClose();
    // Six calls give four sounds, since the repeated open and the repeated close change nothing.
    EXPECT_EQ(Names(), (std::vector<std::string>{"panel_open", "panel_close", "panel_open", "panel_close"}));
}
