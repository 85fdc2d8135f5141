// lOADTest.cpp -- the restart trigger loads the world scene again for the player only.
#include <gtest/gtest.h>

#include <memory>

#include "creatures/lOAD.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestEngine.h"

namespace {

// Places a restart trigger at the origin and counts builds of the "models" scene while a stranger
// and then the player overlap it. The physics system has to be added first, since the contacts
// come from it.
TEST(lOAD, PlayerWalkingInLoadsModelsAgainAndNothingElseDoes) {
    TestEngine t;
    t.engine().AddSystem(std::make_unique<PhysicsSystem>());
    int builds = 0;
    t.engine().scenes().Register("models", [&builds](Scene&) { ++builds; });
    GameObject* trigger = t.scene().CreateObject("Restart");
    trigger->AddComponent<SphereCollider>()->isTrigger = true;
    trigger->AddComponent<lOAD>();
    GameObject* stranger = t.scene().CreateObject("Stranger");
    // Close enough to touch the trigger but without the player's tag, so contact alone must not
    // load anything.
    stranger->transform().SetPosition(Vector3(0.2f, 0, 0));
    stranger->AddComponent<SphereCollider>();
    t.Step(3);
    EXPECT_EQ(builds, 0);
    GameObject* player = t.scene().CreateObject("Player");
    player->tag = "Player";
    player->AddComponent<SphereCollider>();
    t.Step(3);
    // Exactly one load, although three steps ran.
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(t.engine().scenes().activeName(), "models");
}

}  // namespace
