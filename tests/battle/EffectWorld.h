// EffectWorld.h -- attack effects against a stand-in fighter that only writes down what it got.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/Battled.h"
#include "battle/MobletEnemy.h"
#include "motion/CharacterCollider.h"
#include "platform/core/Core.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestEngine.h"
#include "world/Atlas.h"
#include "world/BlockSet.h"
#include "world/Cube.h"
#include "world/Map.h"

// Writes "damage <d>", "stun", "slow" and "knock" in the order they come; does nothing else.
class DummyFighter : public Battled {
public:
    std::vector<std::string>* log = nullptr;

    void Start() override {}
    void Update() override {}
    void GetDamaged(float damage) override { Write("damage " + std::to_string(damage)); }
    void SetStan() override { Write("stun"); }
    void FreezeSpeed() override { Write("slow"); }
    void Exploison() override { Write("knock"); }
    void SetCAN_Attack(bool can) override { Write(can ? "can" : "cannot"); }

protected:
    float HpGrowthPercent() const override { return 0.0f; }
    float SpeedGrowthPercent() const override { return 0.0f; }
    float AoeBase() const override { return 0.0f; }
    float AoeR() const override { return 0.0f; }
    void PursueStep() override {}
    void AttackStep() override {}
    bool AoeAtCurrentPlace() override { return true; }
    void InitAoeEffect(GameObject&) override {}

private:
    void Write(const std::string& s) {
        if (log) log->push_back(s);
    }
};

// Frames of 0.01 s (a physics step every second frame), a map with one stone block type, and
// targets: a capsule 1.2 tall standing on its feet, with a DummyFighter behind a participant.
class EffectWorld {
public:
    EffectWorld() {
        physics = t.engine().AddSystem(std::make_unique<PhysicsSystem>());
        stone.name = "Stone";
        stone.atlas = &atlas;
        Scene& scene = t.scene();
        scene.BeginBuild();
        set = scene.CreateObject("blocks")->AddComponent<BlockSet>();
        set->atlases = {&atlas};
        set->blockSet = {&stone};
        map = scene.CreateObject("map")->AddComponent<Map>();
        scene.EndBuild();
    }

    MobletEnemy* MakeTarget(Vector3 feet) {
        Scene& scene = t.scene();
        scene.BeginBuild();
        GameObject* g = scene.CreateObject("target");
        g->transform().SetPosition(feet);
        auto* capsule = g->AddComponent<CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.2f;
        capsule->center = Vector3(0.0f, 0.6f, 0.0f);
        auto* f = g->AddComponent<DummyFighter>();
        f->log = &log;
        auto* pe = g->AddComponent<MobletEnemy>();
        pe->this_battle_script = f;
        scene.EndBuild();
        return pe;
    }

    // An object at `at` carrying a trigger box of `size` (centred) and the component T.
    template <class T>
    T* MakeBoxEffect(Vector3 at, Vector3 size, bool enabled = true) {
        Scene& scene = t.scene();
        scene.BeginBuild();
        GameObject* g = scene.CreateObject("effect");
        g->transform().SetPosition(at);
        auto* box = g->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = size;
        box->SetEnabled(enabled);
        T* c = g->AddComponent<T>();
        scene.EndBuild();
        return c;
    }

    void PhysicsSteps(int n) { t.Step(2 * n); }
    void Seconds(double s) { t.StepSeconds(s); }

    TestEngine t;
    PhysicsSystem* physics = nullptr;
    Atlas atlas;
    Cube stone;
    BlockSet* set = nullptr;
    Map* map = nullptr;
    std::vector<std::string> log;
};
