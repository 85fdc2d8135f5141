// BuilderAutosaveTest.cpp -- the world is saved every 30 s of play when something changed, and only then.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Core.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "player/BlocksText.h"
#include "player/Builder.h"
#include "tests/worldgen/persistence/PersistWorld.h"
#include "world/Map.h"

namespace {

constexpr const char* kSaved = R"({"player_pos":{"x":0.0,"y":50.5,"z":0.0},"ob":[]})";

struct AutosaveWorld {
    AutosaveWorld() {
        Settings::SetString("Blocks", kSaved);
        w = std::make_unique<PersistWorld>(false, Vector3(0.0f, 50.5f, 0.0f));
        w->Fill(w->Get("Stone"), Vector3i(-3, 49, -3), Vector3i(3, 49, 6));
        w->EndLoadingByHand();
        w->t.Step(1);   // the load replay has put the player at the saved position
        w->Look(Vector3(0, -1, 1).normalized());
    }
    // Marks the stored text so that a later save shows as a change.
    void Mark() { Settings::SetString("Blocks", "mark"); }
    bool Saved() const { return Settings::GetString("Blocks") != "mark"; }
    ScopedSettings settings;
    std::unique_ptr<PersistWorld> w;
};

TEST(BuilderAutosave, SavesAChangeOnceThirtySecondsOfPlayHavePassed) {
    struct Case {
        const char* what;
        void (*change)(PersistWorld&);
    };
    const Case cases[] = {
        {"an edit", [](PersistWorld& w) { w.builder->RemoveBlock(*w.builder->GetCursor(true)); }},
        {"a move", [](PersistWorld& w) { w.player->transform().SetPosition(Vector3(2.0f, 50.5f, 1.0f)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AutosaveWorld a;
        a.Mark();
        c.change(*a.w);
        a.w->t.StepSeconds(29.9);
        EXPECT_FALSE(a.Saved());
        a.w->t.StepSeconds(0.2);
        ASSERT_TRUE(a.Saved());
        // The same record a save by hand writes.
        const std::string autosaved = Settings::GetString("Blocks");
        a.w->builder->Save_butt();
        EXPECT_EQ(Settings::GetString("Blocks"), autosaved);
        // Nothing changed since: the next 30 s write nothing.
        a.Mark();
        a.w->t.StepSeconds(31.0);
        EXPECT_FALSE(a.Saved());
    }
}

TEST(BuilderAutosave, NothingChangedPausedOrStillLoadingWritesNothing) {
    {
        SCOPED_TRACE("nothing changed");
        AutosaveWorld a;
        a.Mark();
        a.w->t.StepSeconds(65.0);
        EXPECT_FALSE(a.Saved());
    }
    {
        SCOPED_TRACE("paused: play time stands still");
        AutosaveWorld a;
        a.Mark();
        a.w->builder->RemoveBlock(*a.w->builder->GetCursor(true));
        Time::timeScale = 0.0f;
        a.w->t.StepSeconds(65.0);
        EXPECT_FALSE(a.Saved());
        Time::timeScale = 1.0f;
        a.w->t.StepSeconds(30.1);
        EXPECT_TRUE(a.Saved());
    }
    {
        SCOPED_TRACE("still loading: the player is not yet where the save put them");
        ScopedSettings settings;
        Settings::SetString("Blocks", kSaved);
        PersistWorld w(false, Vector3(0.0f, 50.5f, 0.0f));
        w.player->transform().SetPosition(Vector3(9.0f, 100.0f, 9.0f));
        w.t.StepSeconds(65.0);
        EXPECT_EQ(Settings::GetString("Blocks"), kSaved);
    }
}

}  // namespace

// Autosaves after loading a stored list (written with spaces, as no save of ours is) write only
// the new edits onto the text kept of the old ones: every stored text is the whole list's, read
// back as the builder holds it.
TEST(BuilderAutosave, EachAutosaveStoresTheWholeListAsItStands) {
    ScopedSettings settings;
    Settings::SetString("Blocks", R"({ "player_pos": {"x": 0.0, "y": 50.5, "z": 0.0}, "ob": [
        {"name_block": "Stone", "block_pos": {"x": 9.0, "y": 50.0, "z": 9.0}, "set_destroy": true, "direction": 2},
        {"name_block": "Dirt", "block_pos": {"x": -9.0, "y": 50.0, "z": 4.0}, "set_destroy": false, "direction": 0}]})");
    PersistWorld w(false, Vector3(0.0f, 50.5f, 0.0f));
    w.Fill(w.Get("Stone"), Vector3i(-3, 49, -3), Vector3i(3, 49, 6));
    w.EndLoadingByHand();
    w.t.Step(1);
    w.Look(Vector3(0, -1, 1).normalized());
    Builder& b = *w.builder;
    ASSERT_EQ(b.names_blocks.size(), 2u);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        b.RemoveBlock(*b.GetCursor(true));
        w.player->transform().SetPosition(Vector3(static_cast<float>(round), 50.5f, 1.0f));
        w.t.StepSeconds(30.1);
        std::string whole;
        BlocksText::Write(whole, w.player->transform().position(), b.names_blocks, b.blocks_coord, b.set_destr,
                          b.blocks_dir);
        EXPECT_EQ(b.names_blocks.size(), 3u + static_cast<size_t>(round));
        EXPECT_EQ(Settings::GetString("Blocks"), whole);
    }
}
