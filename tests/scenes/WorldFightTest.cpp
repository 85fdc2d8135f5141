// WorldFightTest.cpp -- a fight in the generated world scene, and a reload of it in mid-fight.
#include <gtest/gtest.h>

#include "battle/MobletEnemy.h"
#include "creatures/BotMobletAI.h"
#include "creatures/BotsCharactersInWorld.h"
#include "creatures/MobletPlayer.h"
#include "creatures/PlayerAI.h"
#include "creatures/Serial.h"
#include "economy/Bag.h"
#include "motion/CharacterMotor.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/render/VisibilitySystem.h"
#include "platform/services/AdvertsSystem.h"
#include "platform/ui/Canvas.h"
#include "player/CharacterInputController.h"
#include "player/MouseLook.h"
#include "scenes/FightWiring.h"
#include "scenes/ScriptLookAt.h"
#include "tests/scenes/WorldSceneFixture.h"
#include "world/Map.h"

namespace {

// Runs fights and summons in a world generated from a fixed seed. Meet brings a summoned Bat and a
// bot together near the player and waits for the fight prompt; the action key then starts the
// fight. Which creature is out and whether a fight is going on are static state in PlayerAI and
// MobletPlayer, which outlives a scene, so the reload test checks that it is cleared and then
// meets a bot again.
class WorldFight : public ::testing::Test {
protected:
    WorldFight() {
        PlayerAI::ResetShared();
        w.AddPlaySystems();
        Settings::SetInt("StartSize", 3);
        w.Load();
    }
    // Runs before w is destroyed, so the shared state is reset while the scene still exists.
    ~WorldFight() override { PlayerAI::ResetShared(); }

    // Loads, summons a Bat beside the player and brings the first bot 5 ahead, in view.
    bool Meet() {
        // Failures come back as false because a fatal gtest assertion cannot be used in a function
        // that returns a value.
        if (!w.StepUntilLoaded()) return false;
        w.Step(2);
        Serial serial;
        // A negative result means no Bat is held. Meet can run twice in one test, and this check
        // keeps a Bat already held from being added again.
        if (serial.Get_Inv_Count_OfTikkim("Bat") < 0 && !serial.Is_tikkit_exist("Bat", false)) serial.Increase_Count_Inv();
        auto* controller = w.Find<PlayerAI>();
        GameObject* player = w.Tagged("Player");
        const Vector3 feet = player->transform().position();
        const Vector3 ahead = player->transform().forward();
        // The forward direction turned by a right angle: (0, 0, 1) becomes (1, 0.3, 0), one unit
        // beside the player and slightly raised.
        if (!FightWiring::SummonAt("Bat", feet + Vector3(ahead.z, 0.3f, -ahead.x), w.Find<Bag>(), player,
                                   w.Find<Map>(), controller->battle_hooks))
            return false;
        BotsCharactersInWorld* bot = w.scene().FindObjectOfType<BotsCharactersInWorld>();
        if (!bot) return false;
        bot->transform().SetPosition(feet + ahead * 5.0f + Vector3(0, 0.3f, 0));
        bot->motor->moveSpeed = 0.0f;
        // One unit farther out than the bot and one along x, so the two do not stand in one spot;
        // a bot without a creature is left as it is.
        if (BotMobletAI* c = bot->moblet_of_this_bot.get()) c->transform().SetPosition(feet + ahead * 6.0f + Vector3(1, 0.3f, 0));
        LookAtNamed(bot->gameObject().name);
        for (int i = 0; i < 300 && !(MobletPlayer::moblet_Is_ready && controller->startFightImage->activeSelf()); ++i) w.Step();
        // Tested again, so running out of the 300 frames gives false.
        return MobletPlayer::moblet_Is_ready && controller->startFightImage->activeSelf();
    }

    WorldSceneFixture w{3};
};

TEST_F(WorldFight, TheActionButtonStartsAFightWithTheMetBot) {
    ASSERT_TRUE(Meet());
    w.Tap(KeyCode::Slash);
    w.Step();
    EXPECT_TRUE(PlayerAI::fightIsGoing);
    EXPECT_EQ(w.scene().FindObjectsOfType<MobletEnemy>().size(), 2u);
    EXPECT_TRUE(w.Find<PlayerAI>()->fight_canvas->enabled());
}

TEST_F(WorldFight, ReloadInMidFightLeavesAPlayableWorld) {
    ASSERT_TRUE(Meet());
    w.Tap(KeyCode::Slash);
    w.Step(30);
    ASSERT_TRUE(PlayerAI::fightIsGoing);
    SceneManager::Current().LoadScene(kModelsSceneName);
    w.Step();
    EXPECT_FALSE(PlayerAI::fightIsGoing);
    EXPECT_FALSE(PlayerAI::moblet_player);
    EXPECT_FALSE(MobletPlayer::moblet_Is_ready);
    EXPECT_FALSE(MobletPlayer::okolo_player);
    // Looked up only after the reload, as the old controller went with its scene.
    auto* controller = w.Find<PlayerAI>();
    EXPECT_TRUE(controller->bots_in_colliderNow.empty());
    ASSERT_TRUE(w.StepUntilLoaded());
    w.Step();
    EXPECT_TRUE(controller->cf2->enabled()) << "controls back";
    EXPECT_FALSE(controller->fight_canvas->enabled());
    EXPECT_TRUE(w.Find<CharacterInputController>()->enabled());
    // And the world plays on: a summon, a met bot, a new fight.
    ASSERT_TRUE(Meet());
    w.Tap(KeyCode::Slash);
    w.Step();
    EXPECT_TRUE(PlayerAI::fightIsGoing);
}

TEST_F(WorldFight, TheBagSummonsAtTheAimedBlockWithinReachOnly) {
    ASSERT_TRUE(w.StepUntilLoaded());
    auto* motor = w.Tagged("Player")->GetComponent<CharacterMotor>();
    for (int i = 0; i < 1000 && !motor->IsGrounded(); ++i) w.Step();   // landed from the start height
    Serial serial;
    if (serial.Get_Inv_Count_OfTikkim("Bee") < 0 && !serial.Is_tikkit_exist("Bee", false)) serial.Increase_Count_Inv();
    Bag* bag = w.Find<Bag>();
    // Read after the Bee is added, as it would be negative before if none was held.
    const int slot = serial.Get_Inv_Count_OfTikkim("Bee");
    bag->OnButton_1(slot);
    bag->Select_Button();
    GameObject* eye = w.Tagged("MainCamera");
    auto* pitch = eye->GetComponent<MouseLook>();
    pitch->angles.x = -80.0f;   // the sky: nothing within reach
    // The summon goes by where the camera looks, so the view gets some frames to follow the new
    // angle first.
    w.Step(30);
    bag->Summon();
    w.Step();
    EXPECT_FALSE(PlayerAI::moblet_player);
    pitch->angles.x = 60.0f;    // the ground a few blocks ahead
    w.Step(30);
    bag->Summon();
    w.Step();
    ASSERT_TRUE(PlayerAI::moblet_player);
    const Vector3 at = PlayerAI::moblet_player->transform().position();
    EXPECT_LT(Vector3::Distance(at, eye->transform().position()), 10.5f);
    EXPECT_EQ(PlayerAI::moblet_player->GetComponent<MobletPlayer>()->Name, "Bee");
    // Kept to compare identity: a replacement would also be named Bee and could still leave a
    // count of one.
    const Ref<GameObject> first = PlayerAI::moblet_player;
    bag->Summon();
    w.Step();
    EXPECT_EQ(PlayerAI::moblet_player.get(), first.get()) << "one out at a time";
    EXPECT_EQ(w.scene().FindObjectsOfType<MobletPlayer>().size(), 1u);
}

}  // namespace
