// CatchingTest.cpp -- meeting a creature, the catch camera glide, throws, the caught sequence, abandoning.
#include <cmath>

#include <gtest/gtest.h>

#include "creatures/SnareBallGo.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Renderer.h"
#include "tests/scenes/WildFixture.h"

namespace {

// A creature standing still 4 units ahead of the player: met, visible, catchable.
class CatchingTest : public ::testing::Test {
protected:
    // The creature gets one frame before its speed is set to zero, and three more in which to
    // notice the player. The species and evolved fields are read here, before a test's body runs,
    // so changing them in the body has no effect.
    void SetUp() override {
        animal = w.Put(species, Vector3(0, WildFixture::kGround, 4), evolved);
        w.Step();
        animal->motor->moveSpeed = 0.0f;
        w.Step(3);
    }
    // The action button, then the glide until the throwing screen is on.
    void StartCatch() {
        // The action only begins the glide; throws are possible once the creature's rig is
        // enabled. The wait is capped at 400 steps, above the 300 a glide may take, so a stuck
        // glide fails instead of hanging.
        w.Action();
        ASSERT_TRUE(PlayerAI::catchIsGoing);
        ASSERT_TRUE(w.StepUntil([&] { return w.RigOf(animal)->enabled(); }, 400));
    }
    // A throw straight ahead from the lower middle, three tenths of the screen long.
    void Throw() { w.Swipe(Vector2(640, 100), Vector2(640, 316)); }

    // A fixed seed makes the catch rolls the same on each run.
    WildFixture w{21};
    std::string species = "Bat";
    bool evolved = false;
    // A plain pointer that doesn't notice when the creature is destroyed. Tests that wait for the
    // creature to vanish take a Ref first.
    AnimalAI* animal = nullptr;
};

TEST_F(CatchingTest, MeetingListsTheCreatureFacingThePlayerWithItsPanelAndPrompt) {
    EXPECT_EQ(animal->lT, lifeTime::lookAtPlayer);
    ASSERT_EQ(w.controller->animals_in_colliderNow.size(), 1u);
    EXPECT_TRUE(animal->info->activeSelf());
    EXPECT_TRUE(w.controller->startCatchImage->activeSelf());
    EXPECT_EQ(w.controller->animalMobletImage->sprite, animal->portrait);
    EXPECT_TRUE(animal->anim->GetBool("Okolo")) << "standing still";
    // The creature stands 4 units along z from the player, so facing the player means looking down
    // negative z.
    EXPECT_NEAR(animal->transform().forward().z, -1.0f, 0.05f) << "turned to face the player";
}

TEST_F(CatchingTest, FirstCatchOfAGameTakesANormalCreatureWithTheFirstHit) {
    const int balls = w.bag->GetCountBalls();
    StartCatch();
    GameObject* cam = w.controller->catchCamera();
    ASSERT_TRUE(cam);
    // Compared exactly, so the glide has to end on the target point and not merely close to it.
    EXPECT_EQ(cam->transform().position(), animal->cam_lose->position()) << "arrived";
    EXPECT_EQ(Camera::main(), cam->GetComponent<Camera>()) << "the catch camera is the one that draws";
    EXPECT_FALSE(w.camera->enabled());
    EXPECT_TRUE(w.bag->Catch_can->enabled());
    EXPECT_FALSE(w.controls->enabled());

    // Taken before the throw: the Ref turns false when the creature is destroyed, and that is the
    // signal the wait below looks for.
    const Ref<AnimalAI> target = animal;
    Throw();
    EXPECT_EQ(w.bag->GetCountBalls(), balls - 1);
    EXPECT_EQ(w.controller->catchAttempts(), 1);
    ASSERT_TRUE(w.StepUntil([&] { return !target; }, 500)) << "shrunk, added, gone";
    EXPECT_EQ(Serial().Get_nameTikkit_inv_count(0), species);
    EXPECT_EQ(Serial().Get_Inv_Now_Count(), 1) << "the bag's button completed the catch";
    EXPECT_TRUE(w.controller->catched_image->gameObject().activeSelf());
    EXPECT_EQ(w.controller->catched_image->sprite, WildTemplates::Portrait(0, false));
    EXPECT_EQ(w.controller->catches(), 1);
    EXPECT_FALSE(PlayerAI::catchIsGoing);
    EXPECT_TRUE(w.controls->enabled());
    EXPECT_FALSE(w.bag->Catch_can->enabled());
    // The controls return at once, but the catch camera is only checked as gone after one more
    // frame.
    w.Step();
    EXPECT_FALSE(w.controller->catchCamera());
    EXPECT_TRUE(w.camera->enabled()) << "the player's camera is back";
    EXPECT_EQ(w.spawner->all_count_in_world_wild, 3) << "one death, then a fresh wave of three";
}

TEST_F(CatchingTest, ABounceAfterTheCatchingHitStartsNoSecondCatch) {
    StartCatch();
    BallCatching* ball = w.BallOf(animal);
    // The capsule is the body that counts as a hit. Calling the trigger by hand fixes the moment
    // of contact, with no flight to simulate.
    Collider* body = animal->gameObject().GetComponentInChildren<CapsuleCollider>();
    ball->gameObject().SetActive(true);
    ball->OnTriggerEnter(*body);
    EXPECT_TRUE(animal->caughtStarted());
    EXPECT_FALSE(ball->gameObject().activeSelf()) << "put away on the catching hit";
    EXPECT_FALSE(w.RigOf(animal)->enabled()) << "no more throws";
    // The first hit switched the ball off, so it is switched on again to act out a bounce while
    // the creature is still shrinking. A second catch would show as 2 in the counts below.
    ball->gameObject().SetActive(true);
    ball->OnTriggerEnter(*body);   // the same ball comes back
    const Ref<AnimalAI> target = animal;
    ASSERT_TRUE(w.StepUntil([&] { return !target; }, 500));
    EXPECT_EQ(Serial().Get_Inv_Now_Count(), 1);
    EXPECT_EQ(w.controller->catches(), 1);
    EXPECT_EQ(w.spawner->all_count_in_world_wild, 3) << "counted down once: 1 - 1, then a new wave";
}

TEST_F(CatchingTest, ASpeciesOutsideTheNineIsNeverCaught) {
    // The template of a real species renamed: the roll on the first catch is sure, but the name is not catchable.
    StartCatch();
    // Renamed only after the throwing screen is on, so the meeting and the glide run with a real
    // species and the hit alone sees the unknown name.
    animal->nameMoblet = "Dragon";
    BallCatching* ball = w.BallOf(animal);
    Collider* body = animal->gameObject().GetComponentInChildren<CapsuleCollider>();
    ball->gameObject().SetActive(true);
    ball->OnTriggerEnter(*body);
    EXPECT_FALSE(animal->caughtStarted());
    EXPECT_EQ(Serial().Get_Inv_Now_Count(), 0);
}

TEST_F(CatchingTest, HitsOnlyCountOnTheTargetsBodyNotItsMeetingSphereOrOthers) {
    StartCatch();
    AnimalAI* other = w.Put("Bee", Vector3(2, WildFixture::kGround, 4));
    w.Step();
    BallCatching* ball = w.BallOf(animal);
    ball->gameObject().SetActive(true);
    // First the right kind of collider on the wrong creature, then the wrong collider on the right
    // creature. Neither may start a catch or put the ball away.
    ball->OnTriggerEnter(*other->gameObject().GetComponentInChildren<CapsuleCollider>());
    ball->OnTriggerEnter(*animal->gameObject().GetComponent<SphereCollider>());
    EXPECT_FALSE(animal->caughtStarted());
    EXPECT_FALSE(other->caughtStarted());
    EXPECT_TRUE(ball->gameObject().activeSelf());
}

TEST_F(CatchingTest, ABallThatHitsNothingReturnsAfterThreeSecondsAndTheHeldBallShowsAgain) {
    StartCatch();
    animal->transform().SetPosition(Vector3(0, WildFixture::kGround + 30, 4));   // out of reach
    // The swipe drifts 360 pixels to the right, which must give a positive ugol_swipe.
    w.Swipe(Vector2(640, 100), Vector2(1000, 316));
    BallCatching* ball = w.BallOf(animal);
    CatchingCam* rig = w.RigOf(animal);
    EXPECT_TRUE(ball->gameObject().activeSelf());
    EXPECT_FALSE(rig->ball_off_on->activeSelf());
    EXPECT_GT(rig->ugol_swipe, 0.0f);
    // The two waits bracket the three seconds: the ball is still out at 2.9 s and back at 3.1 s.
    w.StepSeconds(2.9);
    EXPECT_TRUE(ball->gameObject().activeSelf());
    w.StepSeconds(0.2);
    EXPECT_FALSE(ball->gameObject().activeSelf());
    EXPECT_EQ(ball->transform().localPosition(), ball->start_pos);
    EXPECT_TRUE(rig->ball_off_on->activeSelf());
}

TEST_F(CatchingTest, SwipesOutsideTheZoneOrDownwardThrowNothing) {
    StartCatch();
    // A throw costs one ball, so an unchanged count after all three swipes shows that none of them
    // was taken as a throw.
    const int balls = w.bag->GetCountBalls();
    w.Swipe(Vector2(200, 100), Vector2(200, 400));   // left of the zone
    w.Swipe(Vector2(640, 400), Vector2(640, 600));   // starts too high
    w.Swipe(Vector2(640, 250), Vector2(640, 50));    // downward
    EXPECT_EQ(w.bag->GetCountBalls(), balls);
    EXPECT_FALSE(w.BallOf(animal)->gameObject().activeSelf());
}

TEST_F(CatchingTest, WithoutBallsTheActionButtonShowsThePanelAndStartsNothing) {
    // Emptied before the action button, so the catch is refused at the start. The next test
    // empties the bag after the glide, where a different panel answers.
    w.bag->count_balls.Set(0);
    w.Action();
    EXPECT_FALSE(PlayerAI::catchIsGoing);
    EXPECT_TRUE(w.bag->panel_NotEnoughBallsInWorld->activeSelf());
}

TEST_F(CatchingTest, OutOfBallsOnTheThrowingScreenShowsItsPanelAndSwipesDoNothing) {
    StartCatch();
    w.bag->count_balls.Set(0);
    // The throwing screen needs a frame to react to the empty bag before its panel can be checked.
    w.Step();
    EXPECT_TRUE(w.bag->panel_NotEnoughBallsInCatch->activeSelf());
    EXPECT_FALSE(w.RigOf(animal)->ball_off_on->activeSelf());
    Throw();
    EXPECT_FALSE(w.BallOf(animal)->gameObject().activeSelf());
}

TEST_F(CatchingTest, StopDuringTheGlideFreesTheCreatureAndGivesTheControlsBack) {
    w.Action();
    // Three frames are few enough that the camera is still on its way, which the next line
    // confirms before the stop.
    w.Step(3);
    ASSERT_TRUE(w.controller->gliding());
    w.controller->StopCatching();
    EXPECT_FALSE(PlayerAI::catchIsGoing);
    EXPECT_FALSE(w.controller->gliding());
    EXPECT_EQ(animal->lT, lifeTime::exploring);
    EXPECT_TRUE(w.controls->enabled());
    EXPECT_FALSE(w.RigOf(animal)->enabled()) << "never handed over";
    w.Step();
    EXPECT_FALSE(w.controller->catchCamera());
    EXPECT_TRUE(w.camera->enabled());
}

TEST_F(CatchingTest, StopOnTheThrowingScreenEndsTheCatchWithoutAnAdvert) {
    StartCatch();
    // Read before the stop, so adverts shown earlier don't count against it.
    const int adverts = w.bag->interstitialsShown();
    w.controller->StopCatching();
    EXPECT_FALSE(PlayerAI::catchIsGoing);
    EXPECT_FALSE(w.RigOf(animal)->enabled());
    EXPECT_EQ(animal->lT, lifeTime::exploring);
    w.Step(2);
    EXPECT_FALSE(w.controller->catchCamera());
    EXPECT_EQ(w.bag->interstitialsShown(), adverts);
}

TEST_F(CatchingTest, GlideEndsWithinThreeSecondsWhenTheTargetKeepsMoving) {
    w.Action();
    int frames = 0;
    // The target moves 0.05 units before each step, so the camera never has a resting point to
    // reach and only the time limit can end the glide. The cap of 1000 frames keeps a glide
    // without a limit from looping forever.
    while (w.controller->gliding() && frames < 1000) {
        animal->cam_lose->SetPosition(animal->cam_lose->position() + Vector3(0.05f, 0, 0));
        w.Step();
        ++frames;
    }
    EXPECT_LE(frames, 305) << "300 steps of 0.01 s at most";
    // The target isn't moved again after the last step, so an exact match is fair here.
    EXPECT_EQ(w.controller->catchCamera()->transform().position(), animal->cam_lose->position()) << "snapped";
    EXPECT_TRUE(w.RigOf(animal)->enabled());
}

TEST_F(CatchingTest, ViewClearingTurnGivesUpAfterAFullCircle) {
    // A creature walled in on every side: each view is blocked, forever.
    const Vector3 at(30, WildFixture::kGround, 30);
    // Fills x and z from 25 to 35, except where both are within 1 of 30. That leaves a shaft of 3
    // by 3 blocks around the creature, with walls four blocks thick and five high.
    for (int x = 25; x <= 35; ++x)
        for (int z = 25; z <= 35; ++z)
            for (int y = 52; y <= 56; ++y)
                if (std::abs(x - 30) >= 2 || std::abs(z - 30) >= 2) w.map->SetBlock(&w.stone, x, y, z);
    AnimalAI* walled = w.Put("Rat", at);
    w.Step();
    walled->motor->moveSpeed = 0.0f;
    const float yaw = walled->transform().eulerAngles().y;
    walled->StartCatching();
    // Were a second turn added, the creature would turn two degrees a try and stand near 180
    // instead of 90 at the first check.
    walled->StartCatching();   // a second start adds no second turn
    w.StepSeconds(0.905);
    // At 0.01 s a try, 0.905 s gives about 90 tries. Adding 720 keeps the difference positive when
    // the angle wraps: from 350 to 80 is -270, plus 720 is 450, and the remainder is 90.
    EXPECT_NEAR(std::fmod(walled->transform().eulerAngles().y - yaw + 720.0f, 360.0f), 90.0f, 2.5f)
        << "one degree a try";
    // Together with the first wait this makes 3.705 s, just past the 3.6 s that 360 tries take.
    w.StepSeconds(2.8);   // 360 tries of 0.01 s in all
    const float after = walled->transform().eulerAngles().y;
    w.StepSeconds(1.0);
    EXPECT_NEAR(walled->transform().eulerAngles().y, after, 1e-3f) << "the turn has stopped";
    EXPECT_NEAR(std::fmod(after - yaw + 720.0f, 360.0f), 0.0f, 0.5f) << "a full circle";
}

TEST_F(CatchingTest, StaleCreaturesInTheListAreDroppedBeforeUse) {
    // Destroyed directly, without telling the controller, so the list has to drop the dead entry
    // by itself.
    Component::Destroy(&animal->gameObject());
    w.Step(2);
    EXPECT_TRUE(w.controller->animals_in_colliderNow.empty());
    EXPECT_FALSE(w.controller->startCatchImage->activeSelf());
}

TEST_F(CatchingTest, WhileAFightRunsAMetCreatureIsRememberedButNotListed) {
    // The fixture's own creature is removed first, so the list can only fill up through the late
    // one.
    animal->DeleteImmidiatly();
    w.Step();
    // Set before the new creature is placed, so its meeting falls entirely within the fight. It
    // still stores the player, but stays exploring and unlisted.
    PlayerAI::fightIsGoing = true;
    AnimalAI* late = w.Put("Eve", Vector3(1, WildFixture::kGround, 3));
    w.Step(3);
    EXPECT_EQ(late->player.get(), &w.player->transform());
    EXPECT_TRUE(w.controller->animals_in_colliderNow.empty());
    EXPECT_EQ(late->lT, lifeTime::exploring);
}

}  // namespace
