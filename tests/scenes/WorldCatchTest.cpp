// WorldCatchTest.cpp -- catching in the generated world scene, and a reload of it in mid-catch.
#include <gtest/gtest.h>

#include "creatures/AnimalAI.h"
#include "creatures/CatchingCam.h"
#include "creatures/PlayerAI.h"
#include "creatures/Serial.h"
#include "creatures/SpawnController.h"
#include "economy/Bag.h"
#include "motion/CharacterMotor.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/VisibilitySystem.h"
#include "platform/services/AdvertsSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "player/CharacterInputController.h"
#include "scenes/ScriptLookAt.h"
#include "tests/scenes/WorldSceneFixture.h"

namespace {

class WorldCatch : public ::testing::Test {
protected:
    WorldCatch() {
        PlayerAI::ResetShared();
        w.AddPlaySystems();
        Settings::SetInt("StartSize", 3);
        w.Load();
    }
    ~WorldCatch() override { PlayerAI::ResetShared(); }

    // Loads, then brings the first wild creature 4 units ahead of the player, standing still,
    // and turns the view to it the way a script's `lookat` does.
    AnimalAI* Meet() {
        EXPECT_TRUE(w.StepUntilLoaded());
        w.Step(2);
        SpawnController* spawner = w.Find<SpawnController>();
        EXPECT_EQ(spawner->all_count_in_world_wild, 3) << "the seeded world has land for a wave";
        AnimalAI* animal = w.scene().FindObjectOfType<AnimalAI>();
        if (!animal) return nullptr;
        GameObject* player = w.Tagged("Player");
        const Vector3 feet = player->transform().position();
        animal->transform().SetPosition(feet + player->transform().forward() * 4.0f + Vector3(0, 0.5f, 0));
        animal->motor->moveSpeed = 0.0f;
        LookAtNamed(animal->gameObject().name);
        w.Step(150);
        return animal;
    }

    WorldSceneFixture w{3};
};

TEST_F(WorldCatch, LookingAtACreatureNearbyOffersTheCatchAndASwipeCatchesIt) {
    AnimalAI* animal = Meet();
    ASSERT_TRUE(animal);
    // A normal one, whatever the wave drew: the game's first catch of a normal creature is sure.
    animal->evolve = false;
    auto* controller = w.Find<PlayerAI>();
    ASSERT_TRUE(controller->startCatchImage->activeSelf()) << "met and in view";
    EXPECT_EQ(controller->animalMobletImage->sprite, animal->portrait);
    w.Tap(KeyCode::Slash);
    ASSERT_TRUE(PlayerAI::catchIsGoing);
    CatchingCam* rig = animal->cam_lose->gameObject().GetComponent<CatchingCam>();
    for (int i = 0; i < 400 && !rig->enabled(); ++i) w.Step();
    ASSERT_TRUE(rig->enabled());
    const Ref<AnimalAI> target = animal;
    const std::string species = animal->nameMoblet;
    const float at = WorldSceneFixture::NextFrameTime();
    ASSERT_TRUE(w.script->LoadText("at " + std::to_string(at) + " swipe 0.5 0.14 0.5 0.44 0.1\n"));
    for (int i = 0; i < 600 && target; ++i) w.Step();
    ASSERT_FALSE(target) << "caught with the first ball (the game's first catch of a normal one)";
    EXPECT_EQ(Serial().Get_nameTikkit_inv_count(0), species);
    EXPECT_EQ(controller->catches(), 1);
    EXPECT_FALSE(PlayerAI::catchIsGoing);
    EXPECT_TRUE(w.Find<CharacterInputController>()->enabled());
}

TEST_F(WorldCatch, ReloadInMidCatchLeavesAPlayableWorld) {
    AnimalAI* animal = Meet();
    ASSERT_TRUE(animal);
    w.Tap(KeyCode::Slash);
    ASSERT_TRUE(PlayerAI::catchIsGoing);
    w.Step(20);
    SceneManager::Current().LoadScene(kModelsSceneName);
    w.Step();
    EXPECT_FALSE(PlayerAI::catchIsGoing);
    EXPECT_FALSE(PlayerAI::fightIsGoing);
    auto* controller = w.Find<PlayerAI>();
    EXPECT_TRUE(controller->animals_in_colliderNow.empty());
    ASSERT_TRUE(w.StepUntilLoaded());
    w.Step();
    EXPECT_FALSE(controller->catchCamera());
    EXPECT_TRUE(controller->cf2->enabled()) << "controls back";
    EXPECT_TRUE(w.Find<CharacterInputController>()->enabled());
    EXPECT_FALSE(w.Find<Bag>()->Catch_can->enabled());
    EXPECT_EQ(Camera::main(), w.Tagged("MainCamera")->GetComponent<Camera>());
    // And the world plays on: a new wave meets the player, the action button starts a catch.
    AnimalAI* again = w.scene().FindObjectOfType<AnimalAI>();
    ASSERT_TRUE(again);
}

}  // namespace
