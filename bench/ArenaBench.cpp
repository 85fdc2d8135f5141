// ArenaBench.cpp -- the cost of a fight frame with both fighters attacking, and of 200 fights.
#include <benchmark/benchmark.h>

#include "battle/Battled.h"
#include "creatures/MobletNames.h"
#include "platform/core/Core.h"
#include "scenes/ArenaHarness.h"

namespace {

ArenaFighter Fighter(const char* species, MobletStats stats) { return {MobletNames::IndexOf(species), false, stats}; }

bool BothAttacking(const ArenaHarness& h) {
    const GameObject* p = h.playerFighter();
    const GameObject* e = h.enemyFighter();
    const Battled* a = p ? p->GetComponent<Battled>() : nullptr;
    const Battled* b = e ? e->GetComponent<Battled>() : nullptr;
    return a && b && a->state_this == state_enemy::attack && b->state_this == state_enemy::attack;
}

// A melee fighter against a cone fighter at close quarters: strikes, cone ticks, areas. Frames
// are measured only while both are in their attack state; a fight that ends starts again.
void BM_ArenaFightStep(benchmark::State& state) {
    ArenaHarness h(ArenaGround::flat, 1);
    const ArenaFighter melee = Fighter("Bee", {3, 3, 3, false});
    const ArenaFighter cone = Fighter("Bulb", {3, 3, 3, false});
    uint64_t seed = 1;
    auto ready = [&] {
        for (int tries = 0; tries < 20000; ++tries) {
            if (BothAttacking(h)) return;
            if (!h.Step()) {
                h.EndFight();
                h.BeginFight(melee, cone, ++seed);
            }
        }
    };
    h.BeginFight(melee, cone, seed);
    for (auto _ : state) {
        state.PauseTiming();
        ready();
        state.ResumeTiming();
        h.engine().Step(ArenaHarness::kFrameSeconds);
    }
}
BENCHMARK(BM_ArenaFightStep)->Unit(benchmark::kMicrosecond);

// 200 fights of one pairing of kinds (100 at equal points, 100 at a 6-point gap), as the balance
// test runs them; argument: player kind × 3 + opponent kind (0 melee, 1 cone, 2 ranged).
void BM_Arena200Fights(benchmark::State& state) {
    const char* species[3] = {"Bee", "Bulb", "Bat"};
    const int pairing = static_cast<int>(state.range(0));
    const MobletStats equal(3, 3, 3, false), strong(5, 5, 5, false);
    long fights = 0;
    for (auto _ : state) {
        ArenaHarness h(ArenaGround::flat, 1);
        for (int k = 0; k < 200; ++k) {
            const ArenaFighter p = Fighter(species[pairing / 3], equal);
            const ArenaFighter e = Fighter(species[pairing % 3], k < 100 ? equal : strong);
            benchmark::DoNotOptimize(h.RunFight(p, e, 1000 + static_cast<uint64_t>(k % 100)));
            ++fights;
        }
    }
    state.counters["fights"] = static_cast<double>(fights);
}
BENCHMARK(BM_Arena200Fights)->DenseRange(0, 8)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
