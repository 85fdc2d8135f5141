// SpigSpawnTest.cpp -- the tagged spawner's slot choice, with every slot used, and stray tags.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "creatures/SpigSpawn.h"
#include "platform/services/Random.h"
#include "tests/world/WorldFixture.h"

namespace {

// Checks how the spawner picks a slot, places copies of that slot's template and frees the slot of
// a creature that leaves. The fixture seeds Random, lays stone at y 55 over the spawn box and
// creates the player before the spawner, which looks up the player and the map at creation.
// Template names carry the slot index, so a test sets the spawner's fields, calls it and counts
// objects by name to see which slot was used.
class SpigSpawnTest : public ::testing::Test {
protected:
    SpigSpawnTest() {
        Random::InitState(3);
        for (int x = -61; x <= 81; ++x)
            for (int z = -81; z <= 81; ++z) w_.map->SetBlock(&w_.stone, x, 55, z);
        GameObject* player = w_.t.scene().CreateObject("Player");
        player->tag = "Player";
        spawner_ = w_.t.scene().CreateObject("Spig")->AddComponent<SpigSpawn>();
        for (int k = 0; k < SpigSpawn::kSlots; ++k) {
            const std::string name = "Template" + std::to_string(k);
            spawner_->moblets[k] = std::make_shared<const Prefab>(Prefab{name, [](GameObject&) {}});
        }
    }
    int Count(const std::string& name) {
        int n = 0;
        // An object marked for destruction can still be in the scene's list, so it is left out of
        // the count.
        for (const auto& g : w_.t.scene().objects())
            if (g->name == name && !g->destroyPending()) ++n;
        return n;
    }

    WorldFixture w_;
    SpigSpawn* spawner_ = nullptr;
};

TEST_F(SpigSpawnTest, FindsThePlayerAndTheMapAtCreation) {
    EXPECT_TRUE(spawner_->player);
    EXPECT_EQ(spawner_->map.get(), w_.map);
}

TEST_F(SpigSpawnTest, HerdIsTenCopiesOfTheChosenTemplateOnLand) {
    spawner_->rand_pos_massiv = 4;
    spawner_->Animal_spawn();
    EXPECT_EQ(Count("Template4"), 10);
    for (const auto& g : w_.t.scene().objects())
        if (g->name == "Template4") {
            // The stone top at 55 plus a lift of 0.5.
            EXPECT_FLOAT_EQ(g->transform().position().y, 55.5f);
        }
}

TEST_F(SpigSpawnTest, DepartureFillsTheFirstFreeSlotOfTheLevelsHalfAndFreesItsOwn) {
    struct Case {
        int median;
        const char* tag;
        int expect_made;
        int expect_freed;
    };
    // The departing creature's own slot is in use when it goes; a median above 4 fills 7..13.
    const Case cases[] = {{2, "Dragon", 0, 1}, {5, "EvolveOlen", 8, 7}, {4, "Puck", 0, 6}, {9, "Cherepaha", 7, 0}};
    for (const Case& c : cases) {
        // All slots start free except the departing creature's own, and the new slot is chosen
        // before that one is freed. For EvolveOlen with median 5 the search starts at 7, finds it
        // still in use and takes 8; only then does 7 become free.
        spawner_->is_tikkit_exist.fill(false);
        spawner_->is_tikkit_exist[c.expect_freed] = true;
        spawner_->mediana_urovnei = c.median;
        // The scene is kept between cases and slot 0 is filled in two of them, so the count is
        // compared with its value just before the call.
        const int before = Count("Template" + std::to_string(c.expect_made));
        spawner_->Im_Destroy(c.tag);
        EXPECT_EQ(Count("Template" + std::to_string(c.expect_made)), before + 1) << c.tag;
        EXPECT_TRUE(spawner_->is_tikkit_exist[c.expect_made]) << c.tag;
        EXPECT_FALSE(spawner_->is_tikkit_exist[c.expect_freed]) << c.tag;
    }
}

TEST_F(SpigSpawnTest, WithEverySlotUsedNothingSpawnsAndTheCallReturns) {
    spawner_->is_tikkit_exist.fill(true);
    const size_t objects = w_.t.scene().objects().size();
    spawner_->Im_Destroy("Olen");
    EXPECT_EQ(w_.t.scene().objects().size(), objects);
    EXPECT_FALSE(spawner_->is_tikkit_exist[5]) << "the departed creature's slot is still freed";
}

TEST_F(SpigSpawnTest, StrayTagFreesNoSlot) {
    EXPECT_EQ(SpigSpawn::GetIndexOfMassiv("Cherepaha"), 0);
    EXPECT_EQ(SpigSpawn::GetIndexOfMassiv("EvolveIceDragon"), 13);
    // -1 keeps an unknown tag apart from slot 0, which belongs to Cherepaha.
    EXPECT_EQ(SpigSpawn::GetIndexOfMassiv("Untagged"), -1);
    spawner_->is_tikkit_exist.fill(true);
    spawner_->Im_Destroy("Untagged");
    EXPECT_TRUE(spawner_->is_tikkit_exist[0]) << "slot 0 may be in use: a stray tag frees nothing";
}

TEST_F(SpigSpawnTest, NoLandKeepsTheSpawnForALaterFrame) {
    Map* sea = w_.t.scene().CreateObject("sea")->AddComponent<Map>();   // no land anywhere
    spawner_->map = sea;
    spawner_->rand_pos_massiv = 2;
    spawner_->Animal_spawn();
    EXPECT_EQ(Count("Template2"), 0);
    EXPECT_EQ(spawner_->pendingSpawns().size(), 10u);
    spawner_->map = w_.map;
    // One update places all ten waiting spawns once the map has land.
    spawner_->Update();
    EXPECT_EQ(Count("Template2"), 10);
    EXPECT_TRUE(spawner_->pendingSpawns().empty());
}

}  // namespace
