// TriggerReportTest.cpp -- trigger enter/stay/exit reports of the 3D volumes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsWorld.h"

namespace {

using Log = std::vector<std::string>;

enum class Kind { Sphere, Box, Capsule };

const char* KindName(Kind k) { return k == Kind::Sphere ? "sphere" : (k == Kind::Box ? "box" : "capsule"); }

// A volume about one unit across of the given kind.
Collider* MakeVolume(PhysicsWorld& w, Kind kind, const std::string& name, Vector3 at, bool trigger) {
    switch (kind) {
        case Kind::Sphere: return w.Make<SphereCollider>(name, at, trigger);
        case Kind::Box: return w.Make<BoxCollider>(name, at, trigger);
        case Kind::Capsule: {
            auto* c = w.Make<CapsuleCollider>(name, at, trigger);
            c->height = 1.5f;
            c->radius = 0.4f;
            return c;
        }
    }
    return nullptr;
}

TEST(TriggerReports, EnterStayExitForEveryPairOfKinds) {
    const Kind kinds[] = {Kind::Sphere, Kind::Box, Kind::Capsule};
    for (Kind zone_kind : kinds)
        for (Kind mover_kind : kinds) {
            SCOPED_TRACE(std::string(KindName(zone_kind)) + " zone, " + KindName(mover_kind) + " mover");
            PhysicsWorld w;
            MakeVolume(w, zone_kind, "zone", {0, 0, 0}, true);
            Collider* mover = MakeVolume(w, mover_kind, "mover", {5, 0, 0}, false);

            EXPECT_EQ(w.Step(), Log{});   // 5 apart: nothing touches
            mover->transform().SetPosition({0.6f, 0, 0});
            // The zone joined first, so its object hears first; a pair that enters also stays.
            EXPECT_EQ(w.Step(), (Log{"zone Enter mover", "mover Enter zone", "zone Stay mover", "mover Stay zone"}));
            mover->transform().SetPosition({0.3f, 0.2f, 0});
            EXPECT_EQ(w.Step(), (Log{"zone Stay mover", "mover Stay zone"}));
            mover->transform().SetPosition({5, 0, 0});
            EXPECT_EQ(w.Step(), (Log{"zone Exit mover", "mover Exit zone"}));
            EXPECT_EQ(w.Step(), Log{});
        }
}

TEST(TriggerReports, ThinBoxMeetsOnlyWhenTurned) {
    PhysicsWorld w;
    // A plate 4 long in x and 0.1 thick; the ball hangs 1 above its middle.
    auto* plate = w.Make<BoxCollider>("plate", {0, 0, 0}, true);
    plate->size = {4, 0.1f, 0.1f};
    w.Make<SphereCollider>("ball", {0, 1, 0}, false)->radius = 0.3f;
    EXPECT_EQ(w.Step(), Log{});
    // Turned upright about z the plate reaches y = 2.
    plate->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(w.Step(), (Log{"plate Enter ball", "ball Enter plate", "plate Stay ball", "ball Stay plate"}));
    // Turned about x instead, its thin side faces up again.
    plate->transform().SetRotation(Quaternion::Euler(90, 0, 0));
    EXPECT_EQ(w.Step(), (Log{"plate Exit ball", "ball Exit plate"}));
}

TEST(TriggerReports, BoxTakesItsParentsTurnAndScale) {
    PhysicsWorld w;
    GameObject* holder = w.t.scene().CreateObject("holder");
    auto* plate = w.Make<BoxCollider>("plate", {0, 0, 0}, true, &holder->transform());
    plate->size = {1, 0.1f, 0.1f};
    w.Make<SphereCollider>("ball", {0, 1.5f, 0}, false)->radius = 0.3f;
    EXPECT_EQ(w.Step(), Log{});
    // Stretched 3 times along its own x and stood up by the parent: it reaches y = 1.5.
    holder->transform().SetLocalScale({3, 1, 1});
    holder->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(w.Step(), (Log{"plate Enter ball", "ball Enter plate", "plate Stay ball", "ball Stay plate"}));
}

TEST(TriggerReports, ExitsComeBeforeEntersBeforeStays) {
    PhysicsWorld w;
    w.Make<SphereCollider>("zone", {0, 0, 0}, true)->radius = 2;
    Collider* a = w.Make<SphereCollider>("a", {0, 0, 0}, false);
    Collider* b = w.Make<SphereCollider>("b", {10, 0, 0}, false);
    w.Make<SphereCollider>("c", {1, 0, 0}, false);
    w.Step();
    a->transform().SetPosition({-10, 0, 0});
    b->transform().SetPosition({-1, 0, 0});
    EXPECT_EQ(w.Step(), (Log{"zone Exit a", "a Exit zone",     // a left
                             "zone Enter b", "b Enter zone",   // b arrived
                             "zone Stay b", "b Stay zone",     // b joined the world before c
                             "zone Stay c", "c Stay zone"}));
}

TEST(TriggerReports, DeactivationReportsNoExitAndReactivationEntersAgain) {
    PhysicsWorld w;
    w.Make<SphereCollider>("arena", {0, 0, 0}, true)->radius = 5;
    Collider* fighter = w.Make<CapsuleCollider>("fighter", {1, 0, 0}, false);
    w.Step();
    fighter->gameObject().SetActive(false);
    EXPECT_EQ(w.Step(), Log{});   // no exit to the arena nor to the fighter
    EXPECT_EQ(w.physics->contactCount(), 0u);
    fighter->gameObject().SetActive(true);
    EXPECT_EQ(w.Step(), (Log{"arena Enter fighter", "fighter Enter arena", "arena Stay fighter", "fighter Stay arena"}));
}

TEST(TriggerReports, DeactivatingAParentTakesItsChildrenOut) {
    PhysicsWorld w;
    w.Make<SphereCollider>("arena", {0, 0, 0}, true)->radius = 5;
    GameObject* body = w.t.scene().CreateObject("body");
    w.Make<SphereCollider>("hand", {1, 0, 0}, false, &body->transform());
    w.Step();
    body->SetActive(false);
    EXPECT_EQ(w.Step(), Log{});
    body->SetActive(true);
    EXPECT_EQ(w.Step(), (Log{"arena Enter hand", "hand Enter arena", "arena Stay hand", "hand Stay arena"}));
}

TEST(TriggerReports, DestructionReportsNoExit) {
    PhysicsWorld w;
    w.Make<SphereCollider>("arena", {0, 0, 0}, true)->radius = 5;
    Collider* ball = w.Make<SphereCollider>("ball", {1, 0, 0}, false);
    w.Step();
    Component::Destroy(&ball->gameObject());
    // The physics step of this frame runs before the frame's destruction: one last stay.
    EXPECT_EQ(w.Step(), (Log{"arena Stay ball", "ball Stay arena"}));
    EXPECT_EQ(w.Step(), Log{});
    EXPECT_EQ(w.physics->colliderCount(), 1u);
}

TEST(TriggerReports, DisabledColliderIsOutOfTheWorldUntilEnabled) {
    PhysicsWorld w;
    auto* strike = w.Make<BoxCollider>("strike", {0, 0, 0}, true);
    w.Make<CapsuleCollider>("target", {0.5f, 0, 0}, false);
    strike->SetEnabled(false);
    EXPECT_EQ(w.Step(), Log{});
    EXPECT_FALSE(strike->inPhysicsWorld());
    // Switched on with the target already inside: the enter comes at the next step. Having
    // joined the world again, the strike box now counts as joined after the target.
    strike->SetEnabled(true);
    EXPECT_EQ(w.Step(), (Log{"target Enter strike", "strike Enter target", "target Stay strike", "strike Stay target"}));
    strike->SetEnabled(false);
    EXPECT_EQ(w.Step(), Log{});   // no exit
    strike->SetEnabled(true);
    EXPECT_EQ(w.Step().front(), "target Enter strike");
}

TEST(TriggerReports, SolidVolumesDoNotMeetEachOther) {
    PhysicsWorld w;
    w.Make<SphereCollider>("a", {0, 0, 0}, false);
    w.Make<BoxCollider>("b", {0.2f, 0, 0}, false);
    EXPECT_EQ(w.Step(), Log{});
    EXPECT_EQ(w.physics->contactCount(), 0u);
}

TEST(TriggerReports, TwoTriggersMeet) {
    PhysicsWorld w;
    w.Make<SphereCollider>("arena", {0, 0, 0}, true)->radius = 3;
    w.Make<SphereCollider>("fireball", {1, 0, 0}, true);
    EXPECT_EQ(w.Step(), (Log{"arena Enter fireball", "fireball Enter arena", "arena Stay fireball", "fireball Stay arena"}));
}

TEST(TriggerReports, BodyObjectHearsItsChildCollidersAndTheyIgnoreEachOther) {
    PhysicsWorld w;
    GameObject* thrown = w.t.scene().CreateObject("thrown");
    thrown->AddComponent<TriggerProbe>()->log = &w.log;
    thrown->AddComponent<Rigidbody>()->useGravity = false;
    w.Make<SphereCollider>("shell", {0, 0, 0}, true, &thrown->transform());
    w.Make<BoxCollider>("core", {0, 0, 0}, true, &thrown->transform());
    w.Make<BoxCollider>("wall", {0, 0, 3}, false);
    EXPECT_EQ(w.Step(), Log{});   // shell and core share a body: no report between them
    thrown->transform().SetPosition({0, 0, 2.4f});
    // The wall starts at z = 2.5; shell and core both reach 2.9. Each tells its own object,
    // then the body's object, then the wall hears of it.
    EXPECT_EQ(w.Step(), (Log{"shell Enter wall", "thrown Enter wall", "wall Enter shell",
                        "core Enter wall", "thrown Enter wall", "wall Enter core",
                        "shell Stay wall", "thrown Stay wall", "wall Stay shell",
                        "core Stay wall", "thrown Stay wall", "wall Stay core"}));
}

// Deactivates its own object when something enters.
class Vanisher : public Component {
public:
    void OnTriggerEnter(Collider&) override { gameObject().SetActive(false); }
};

TEST(TriggerReports, ObjectDeactivatedInAReportHearsNoMoreAndIsNotHeardOf) {
    PhysicsWorld w;
    w.Make<SphereCollider>("zone", {0, 0, 0}, true)->gameObject().AddComponent<Vanisher>();
    w.Make<SphereCollider>("ball", {0.5f, 0, 0}, false);
    // The zone hears first and vanishes: the ball never hears of it, and nobody hears an exit.
    EXPECT_EQ(w.Step(), (Log{"zone Enter ball"}));
    EXPECT_EQ(w.Step(), Log{});
}

TEST(TriggerReports, SystemMadeLaterTakesInEnabledColliders) {
    TestEngine t;
    std::vector<std::string> log;
    for (const char* name : {"zone", "ball"}) {
        GameObject* g = t.scene().CreateObject(name);
        g->AddComponent<TriggerProbe>()->log = &log;
        g->AddComponent<SphereCollider>()->isTrigger = true;
    }
    PhysicsSystem* physics = t.engine().AddSystem(std::make_unique<PhysicsSystem>());
    EXPECT_EQ(physics->colliderCount(), 2u);
    t.Step(1, PhysicsWorld::kStep);
    EXPECT_EQ(log, (Log{"zone Enter ball", "ball Enter zone", "zone Stay ball", "ball Stay zone"}));
}

TEST(TriggerReports, NonFinitePlaceMeetsNothing) {
    PhysicsWorld w;
    w.Make<SphereCollider>("zone", {0, 0, 0}, true);
    w.Make<SphereCollider>("lost", {std::nanf(""), 0, 0}, false);
    w.Make<SphereCollider>("ball", {0.5f, 0, 0}, false);
    EXPECT_EQ(w.Step(), (Log{"zone Enter ball", "ball Enter zone", "zone Stay ball", "ball Stay zone"}));
}

}  // namespace

namespace {

TEST(TriggerReports, LoadingASceneDropsOldContactsSilently) {
    TestEngine t;
    PhysicsSystem* physics = t.engine().AddSystem(std::make_unique<PhysicsSystem>());
    std::vector<std::string> log;
    auto build = [&log](Scene& s) {
        for (const char* name : {"zone", "ball"}) {
            GameObject* g = s.CreateObject(name);
            g->AddComponent<TriggerProbe>()->log = &log;
            g->AddComponent<SphereCollider>()->isTrigger = true;
        }
    };
    t.engine().scenes().Register("models", build);
    t.engine().LoadSceneNow("models");
    t.Step(1, PhysicsWorld::kStep);
    EXPECT_EQ(physics->contactCount(), 1u);
    log.clear();
    SceneManager::Current().LoadScene("models");   // loads at the end of the next frame
    t.Step(1, PhysicsWorld::kStep);
    EXPECT_EQ(log, (Log{"zone Stay ball", "ball Stay zone"}));   // the old scene's last step
    log.clear();
    t.Step(1, PhysicsWorld::kStep);
    // The new copies meet afresh; the old ones left without an exit.
    EXPECT_EQ(log, (Log{"zone Enter ball", "ball Enter zone", "zone Stay ball", "ball Stay zone"}));
    EXPECT_EQ(physics->colliderCount(), 2u);
}

}  // namespace
