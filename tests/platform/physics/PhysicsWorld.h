// PhysicsWorld.h -- a test engine with a physics system, one physics step per frame, and a log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/PhysicsSystem.h"
#include "tests/platform/physics/TriggerProbe.h"
#include "tests/support/TestEngine.h"

class PhysicsWorld {
public:
    // One frame of exactly one fixed step.
    static constexpr double kStep = 0.02;

    PhysicsWorld() : physics(t.engine().AddSystem(std::make_unique<PhysicsSystem>())) {}

    // An object named `name` at `position` carrying a TriggerProbe and a collider of type C.
    template <class C>
    C* Make(const std::string& name, Vector3 position, bool trigger, Transform* parent = nullptr) {
        GameObject* g = t.scene().CreateObject(name, parent);
        g->transform().SetPosition(position);
        g->AddComponent<TriggerProbe>()->log = &log;
        C* c = g->AddComponent<C>();
        c->isTrigger = trigger;
        return c;
    }

    // Steps one frame and returns what it logged.
    std::vector<std::string> Step() {
        log.clear();
        t.Step(1, kStep);
        return log;
    }

    TestEngine t;
    PhysicsSystem* physics;
    std::vector<std::string> log;
};
