// WildSpawningTest.cpp -- waves of uncaught species, the evolved share, refills, despawns and land to spawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/render/Renderer.h"
#include "tests/scenes/WildFixture.h"

namespace {

// Spawns waves of wild creatures on flat land and checks which appear, how the spawner counts them
// and what makes them go. Each test builds its own WildFixture, whose seed fixes the random draws,
// so a run repeats. A creature's death lowers the spawner's live count, and the death of the last
// one starts a new wave within the same call, so counts can be read without stepping a frame.
// CatchAll marks species as caught beforehand, since a wave draws on the uncaught ones.
void CatchAll(const std::vector<std::string>& names) {
    for (const std::string& n : names) {
        // The second call takes no name and works on a different temporary Serial, so what links
        // the two lies outside the object; keep them paired and in this order.
        Serial().Is_tikkit_exist(n, false);
        Serial().Increase_Count_Inv();
    }
}

TEST(WildSpawning, WaveHoldsThreeTwoOrNoDistinctUncaughtSpecies) {
    struct Case {
        std::vector<std::string> caught;
        size_t wave;
        int bots;
    };
    const std::vector<std::string> seven = {"Bat", "Bee", "Bulb", "Charm", "Eve", "Gloomer", "Whisp"};
    std::vector<std::string> nine = seven;
    nine.insert(nine.end(), {"Rat", "Waterboy"});
    // BotTarget below takes the number of species still uncaught: 9 - 7 = 2 goes with a wave of 2
    // and 5 bots, while 9 - 2 = 7 still gives 3 and 3.
    const Case cases[] = {{{}, 3, 3}, {{"Bat", "Rat"}, 3, 3}, {seven, 2, 5}, {nine, 0, 5}};
    for (const Case& c : cases) {
        // A new fixture for each case sets Serial::inv_count back to 0, so catches do not add up
        // across cases.
        WildFixture w(11);
        CatchAll(c.caught);
        w.spawner->SpawnWildMoblets();
        const std::vector<AnimalAI*> wild = w.Wild();
        EXPECT_EQ(wild.size(), c.wave) << c.caught.size() << " caught";
        EXPECT_EQ(w.spawner->all_count_in_world_wild, static_cast<int>(c.wave));
        std::set<std::string> species;
        for (AnimalAI* a : wild) {
            species.insert(a->nameMoblet);
            EXPECT_TRUE(std::find(c.caught.begin(), c.caught.end(), a->nameMoblet) == c.caught.end()) << a->nameMoblet;
            EXPECT_EQ(a->sc.get(), w.spawner);
            EXPECT_EQ(a->bag.get(), w.bag);
        }
        EXPECT_EQ(species.size(), c.wave) << "distinct";
        EXPECT_EQ(SpawnController::BotTarget(9 - static_cast<int>(c.caught.size())), c.bots);
    }
}

TEST(WildSpawning, AboutOneInThreeIsEvolvedAndWearsTheEvolvedTemplate) {
    WildFixture w(5);
    int evolved = 0, total = 0;
    for (int wave = 0; wave < 100; ++wave) {
        w.spawner->SpawnWildMoblets();
        // The list is taken once before the loop, so creatures spawned by the last deletion are
        // not visited here.
        for (AnimalAI* a : w.Wild()) {
            if (a->caughtStarted()) continue;
            ++total;
            evolved += a->evolve ? 1 : 0;
            const bool big = a->gameObject().name.find("Evolved") != std::string::npos;
            EXPECT_EQ(big, a->evolve);
            a->DeleteImmidiatly();
        }
        w.Step();   // the destroyed end; the last one's death already started the next wave
        for (AnimalAI* a : w.Wild()) a->DeleteImmidiatly();
        w.Step();
    }
    ASSERT_GT(total, 250);
    // With 300 counted, 90 evolved give 0.30 and pass; 75 give 0.25 and fail.
    EXPECT_NEAR(static_cast<double>(evolved) / total, 1.0 / 3.0, 0.06);
}

TEST(WildSpawning, LastOfAWaveToGoStartsTheNextAndADeathCountsOnce) {
    WildFixture w(2);
    w.spawner->SpawnWildMoblets();
    std::vector<AnimalAI*> wave = w.Wild();
    ASSERT_EQ(wave.size(), 3u);
    wave[0]->DestroyMoblet();
    wave[0]->DestroyMoblet();   // a second report of the same death changes nothing
    EXPECT_EQ(w.spawner->all_count_in_world_wild, 2);
    wave[1]->DestroyMoblet();
    // wildSpawned is a running total: deaths leave it at 3, and the next wave takes it to 6.
    EXPECT_EQ(w.spawner->wildSpawned(), 3);
    wave[2]->DestroyMoblet();
    EXPECT_EQ(w.spawner->all_count_in_world_wild, 3) << "a new wave of three";
    EXPECT_EQ(w.spawner->wildSpawned(), 6);
    w.spawner->WildMobletDeath(nullptr);
    w.spawner->WildMobletDeath(nullptr);
    w.spawner->WildMobletDeath(nullptr);
    // One report more than the three alive, so a plain countdown would reach -1 here.
    w.spawner->WildMobletDeath(nullptr);
    EXPECT_GE(w.spawner->all_count_in_world_wild, 0) << "never below zero";
}

TEST(WildSpawning, CheckNameInWildRemovesThatSpeciesAtOnce) {
    WildFixture w(4);
    w.spawner->SpawnWildMoblets();
    // Copied before the removal, which destroys the creature that owns the name.
    const std::string gone = w.Wild()[1]->nameMoblet;
    w.spawner->CheckNameInWild(gone);
    w.Step();
    for (AnimalAI* a : w.Wild()) EXPECT_NE(a->nameMoblet, gone);
    EXPECT_EQ(w.spawner->all_count_in_world_wild, 2);
}

TEST(WildSpawning, NoLandMeansNoSpawnThisFrameAndUnchangedCountsThenASpawnOnceLandIsThere) {
    WildFixture w(8);
    Map* sea = w.t.scene().CreateObject("sea")->AddComponent<Map>();
    w.spawner->map = sea;
    w.spawner->SpawnWildMoblets();
    EXPECT_TRUE(w.Wild().empty());
    EXPECT_EQ(w.spawner->all_count_in_world_wild, 0);
    EXPECT_EQ(w.spawner->pendingWild(), 3);
    w.Step(5);   // each frame tries again, within its bound
    EXPECT_EQ(w.spawner->pendingWild(), 3);
    w.spawner->map = w.map;
    // One frame is enough, because the three pending spawns are tried again in it.
    w.Step();
    EXPECT_EQ(w.Wild().size(), 3u);
    EXPECT_EQ(w.spawner->all_count_in_world_wild, 3);
    EXPECT_EQ(w.spawner->pendingWild(), 0);
}

TEST(WildSpawning, DespawnNeverBeforeAHundredSecondsAndOnlyOffScreenWhileExploring) {
    WildFixture w(6);
    // Behind the player (off screen), far off to the side (off screen), and ahead (on screen).
    // The motors are stopped so the creatures stay where they were put.
    AnimalAI* behind = w.Put("Bat", Vector3(0, WildFixture::kGround, -20));
    AnimalAI* ahead = w.Put("Bee", Vector3(0, WildFixture::kGround, 25));
    AnimalAI* near = w.Put("Rat", Vector3(-3, WildFixture::kGround, -3));   // meets the player, off screen
    // A Ref turns false once its creature is destroyed, where the raw pointers would dangle.
    const Ref<AnimalAI> b = behind, a = ahead, n = near;
    w.Step();
    for (AnimalAI* x : {behind, ahead, near}) x->motor->moveSpeed = 0.0f;
    w.StepSeconds(99.5);
    EXPECT_TRUE(b) << "not before 100 s";
    ASSERT_TRUE(a);
    EXPECT_EQ(n->lT, lifeTime::lookAtPlayer);
    w.StepSeconds(1.0);
    EXPECT_FALSE(b) << "off screen while exploring: gone at the first check";
    EXPECT_TRUE(a) << "on screen";
    EXPECT_TRUE(n) << "looking at the player";
    EXPECT_TRUE(a->cr_->isVisible());
}

TEST(WildSpawning, FallingOutOfTheWorldEndsTheCreature) {
    WildFixture w(6);
    const Ref<AnimalAI> a = w.Put("Eve", Vector3(200, 48, 200));   // no land there
    w.Step(61);
    EXPECT_FALSE(a);
    // No wave was spawned in this test, so the three counted come from that death alone.
    EXPECT_EQ(w.spawner->all_count_in_world_wild, 3) << "its death started a new wave";
}

}  // namespace
