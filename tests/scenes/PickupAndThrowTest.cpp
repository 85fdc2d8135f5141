// PickupAndThrowTest.cpp -- ball pickups granting once, and the free throw with its cooldown.
#include <gtest/gtest.h>

#include "creatures/Balls.h"
#include "creatures/SnareBallGo.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/Settings.h"
#include "tests/scenes/WildFixture.h"

namespace {

// The tag is what sets a hand apart from the untagged stranger below. The sphere is added after
// the move, so it first exists at the given place.
GameObject* Hand(WildFixture& w, Vector3 at) {
    GameObject* hand = w.t.scene().CreateObject("Hand");
    hand->tag = "Hand";
    hand->transform().SetPosition(at);
    hand->AddComponent<SphereCollider>()->radius = 0.3f;
    return hand;
}

// The hands sit 0.1 to either side of the pickup with a radius of 0.3, so both cover its centre in
// the same step. A grant for each entry would add ten balls, not five.
TEST(BallPickup, TwoHandsEnteringInOneStepGrantFiveBallsOnce) {
    WildFixture w;
    const int before = w.bag->GetCountBalls();
    GameObject* pickup = w.t.scene().CreateObject("Pickup");
    pickup->transform().SetPosition(Vector3(10, 53, 10));
    pickup->AddComponent<SphereCollider>()->isTrigger = true;
    // Held as a Ref because the pickup is gone by the end, and the last check asks the Ref whether
    // its component still exists.
    const Ref<Balls> balls = pickup->AddComponent<Balls>();
    EXPECT_EQ(balls->bag.get(), w.bag) << "found at creation";
    GameObject* stranger = w.t.scene().CreateObject("Stranger");
    stranger->transform().SetPosition(Vector3(10, 53, 10));
    stranger->AddComponent<SphereCollider>();
    w.Step(3);
    EXPECT_EQ(w.bag->GetCountBalls(), before) << "only a hand picks up";
    Hand(w, Vector3(10.1f, 53, 10));
    Hand(w, Vector3(9.9f, 53, 10));
    w.Step(3);
    EXPECT_EQ(w.bag->GetCountBalls(), before + 5);
    EXPECT_EQ(Settings::GetInt("Balls"), before + 5);
    EXPECT_FALSE(balls);
}

// A player with a throwing component and a visible held ball. The bag and the camera rotation are
// not set here, as the component has to find them itself.
class FreeThrow : public ::testing::Test {
protected:
    FreeThrow() {
        w.t.scene().BeginBuild();
        snare = w.player->AddComponent<SnareBallGo>();
        // The empty build function makes a bare object; its name is what Thrown() counts by.
        snare->snareball = std::make_shared<const Prefab>(Prefab{"Thrown", [](GameObject&) {}});
        snare->point_go = &w.camera->transform();
        snare->bags = &w.bag->gameObject();
        held = w.t.scene().CreateObject("Held");
        snare->snareball_off_on = held;
        w.t.scene().EndBuild();
        w.Step();
    }
    // Counts the objects present now, so a total of 2 needs the first ball to be still in the
    // scene when the second is thrown.
    int Thrown() {
        int n = 0;
        for (const auto& g : w.t.scene().objects()) n += g->name == "Thrown" ? 1 : 0;
        return n;
    }
    // The tap is due slightly ahead of the present clock, so it falls in the frame that Step()
    // runs next.
    void Press() {
        w.script->Tap(Time::unscaledTime + 0.005f, "Snareball");
        w.Step();
    }
    WildFixture w;
    SnareBallGo* snare = nullptr;
    GameObject* held = nullptr;
};

// The press at 2.5 seconds is refused, and 0.6 more brings the wait to about 3.1, just past the
// limit. The refused press must not restart the wait, or the ball would still be hidden then.
TEST_F(FreeThrow, SpendsABallThenWaitsThreeSecondsBeforeTheNext) {
    EXPECT_EQ(snare->bag.get(), w.bag);
    EXPECT_EQ(snare->camerarot.get(), &w.camera->transform());
    const int balls = w.bag->GetCountBalls();
    Press();
    EXPECT_EQ(Thrown(), 1);
    EXPECT_EQ(w.bag->GetCountBalls(), balls - 1);
    EXPECT_FALSE(held->activeSelf());
    w.StepSeconds(2.5);
    Press();
    EXPECT_EQ(Thrown(), 1) << "still cooling down";
    w.StepSeconds(0.6);
    EXPECT_TRUE(held->activeSelf()) << "ready again";
    Press();
    EXPECT_EQ(Thrown(), 2);
    EXPECT_GE(snare->time_off, 0.0f);
}

// The held ball is already hidden one step after the count drops to zero, before any press. The
// press then throws nothing and opens the panel.
TEST_F(FreeThrow, WithoutBallsShowsTheWorldPanelAndHidesTheHeldBall) {
    w.bag->count_balls.Set(0);
    w.Step();
    EXPECT_FALSE(held->activeSelf());
    Press();
    EXPECT_EQ(Thrown(), 0);
    EXPECT_TRUE(w.bag->panel_NotEnoughBallsInWorld->activeSelf());
}

}  // namespace
