// PhysicsBench.cpp -- the cost of one physics step with many moving trigger volumes.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/core/Core.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

// Counts the reports it hears, so that the fan-out to components is part of the cost.
class ContactCounter : public Component {
public:
    long reports = 0;
    void OnTriggerEnter(Collider&) override { ++reports; }
    void OnTriggerStay(Collider&) override { ++reports; }
    void OnTriggerExit(Collider&) override { ++reports; }
};

// One physics step (bodies moved, then triggers reported) with 300 trigger volumes, a third
// each of spheres, turned boxes and capsules, drifting and spinning through a 30 × 6 × 30 room.
void BM_TriggerStep(benchmark::State& state) {
    Engine engine;
    engine.scenes().Register("bench", [](Scene&) {});
    engine.LoadSceneNow("bench");
    auto* physics = engine.AddSystem(std::make_unique<PhysicsSystem>());
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> room(-15.0f, 15.0f), height(0.0f, 6.0f), speed(-2.0f, 2.0f),
        angle(0.0f, 360.0f), size(0.5f, 1.5f);
    std::vector<Rigidbody*> bodies;
    std::vector<ContactCounter*> counters;
    for (int i = 0; i < 300; ++i) {
        GameObject* g = Scene::Current().CreateObject("volume");
        g->transform().SetPosition({room(rng), height(rng), room(rng)});
        g->transform().SetRotation(Quaternion::Euler(angle(rng), angle(rng), angle(rng)));
        counters.push_back(g->AddComponent<ContactCounter>());
        Collider* c = nullptr;
        switch (i % 3) {
            case 0: c = g->AddComponent<SphereCollider>(); static_cast<SphereCollider*>(c)->radius = size(rng) * 0.5f; break;
            case 1: c = g->AddComponent<BoxCollider>(); static_cast<BoxCollider*>(c)->size = {size(rng), size(rng), size(rng)}; break;
            default: {
                auto* cap = g->AddComponent<CapsuleCollider>();
                cap->radius = size(rng) * 0.3f;
                cap->height = size(rng) * 2.0f;
                cap->direction = i % 2;
                c = cap;
            }
        }
        c->isTrigger = true;
        Rigidbody* b = g->AddComponent<Rigidbody>();
        b->useGravity = false;
        b->velocity = {speed(rng), speed(rng) * 0.25f, speed(rng)};
        b->angularVelocity = {speed(rng), speed(rng), speed(rng)};
        b->angularDrag = 0.0f;
        bodies.push_back(b);
    }
    long steps = 0;
    for (auto _ : state) {
        physics->FixedStep();
        // Turn every drift around now and then so that the crowd stays in the room.
        if (++steps % 200 == 0)
            for (Rigidbody* b : bodies) b->velocity = -b->velocity;
    }
    long reports = 0;
    for (ContactCounter* c : counters) reports += c->reports;
    state.counters["volumes"] = static_cast<double>(physics->colliderCount());
    state.counters["contacts"] = static_cast<double>(physics->contactCount());
    state.counters["reports/step"] = steps ? static_cast<double>(reports) / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);

}  // namespace
