// GameSceneCheckTest.cpp -- every scene of the game passes the scene-build check, and a broken one says where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/services/LogCapture.h"
#include "tests/scenes/WorldSceneFixture.h"
#include "creatures/PlayerAI.h"
#include "creatures/SpawnController.h"
#include "economy/Bag.h"
#include "economy/Boxes.h"
#include "economy/ShopScript.h"
#include "ui/PersChoose.h"
#include "utility/SceneCheck.h"

namespace {

// Runs the check on the scene as it is now and turns the faults into text, so that a failed
// comparison prints the faulty object and field.
std::vector<std::string> Faults(const Scene& scene) {
    std::vector<std::string> out;
    for (const SceneFault& f : SceneCheck::Run(scene)) out.push_back(f.ToString());
    return out;
}

TEST(GameSceneCheck, EverySceneIsBuiltWhole) {
    for (const std::string& name : GameSceneNames()) {
        // A fresh fixture for each scene, so that faults or objects of one cannot show up in the
        // next.
        WorldSceneFixture w;
        w.engine.LoadSceneNow(name);
        // Without this, a load that failed would leave another scene active, and the check would
        // pass for the wrong one.
        ASSERT_EQ(w.engine.scenes().activeName(), name);
        EXPECT_EQ(Faults(w.scene()), std::vector<std::string>{}) << name;
        EXPECT_TRUE(LastSceneFaults().empty()) << name;
    }
}

TEST(GameSceneCheck, AMissingSkinIsNamedByObjectAndField) {
    WorldSceneFixture w;
    w.engine.LoadSceneNow(kMenuSceneName);
    // Emptied after the load, so the faults recorded while the scene was built do not know of it.
    // The check has to be run again on the changed scene.
    w.Find<PersChoose>()->textures[3] = nullptr;
    EXPECT_EQ(Faults(w.scene()), (std::vector<std::string>{"Menu: PersChoose.textures[3] is empty"}));
}

// The world's index-read tables: one broken entry each, each named where it is.
TEST(GameSceneCheck, BrokenWorldTablesAreNamedByObjectAndField) {
    // The breaking step is a plain function pointer, so the lambdas in the table may not capture
    // anything and get the world as an argument.
    struct Case {
        const char* name;
        void (*breakIt)(WorldSceneFixture&);
        const char* fault;   // the end of the fault's line
    };
    const Case cases[] = {
        {"bag button", [](WorldSceneFixture& w) { w.Find<Bag>()->buttons_array_bag[8] = nullptr; },
         "Bag.buttons_array_bag[8] is empty"},
        {"class icon", [](WorldSceneFixture& w) { w.Find<Bag>()->classes_sp[2] = nullptr; },
         "Bag.classes_sp[2] is empty"},
        {"evolved portrait", [](WorldSceneFixture& w) { w.Find<Bag>()->sprite_tikkits[17] = nullptr; },
         "Bag.sprite_tikkits[17] is empty"},
        {"box award sprite", [](WorldSceneFixture& w) { w.Find<Boxes>()->awards[3].sprite_of_award = nullptr; },
         "Boxes.awards[3] has no sprite"},
        {"shop offer", [](WorldSceneFixture& w) { w.Find<ShopScript>()->shop_OB[0].name.clear(); },
         "ShopScript.shop_OB[0] has no name"},
        {"bot-fight award row", [](WorldSceneFixture& w) { w.Find<PlayerAI>()->awards_for_battle_constr[1].sprite_of_award = nullptr; },
         "PlayerAI.awards_for_battle_constr[1] needs a name and a sprite"},
        {"bot mesh", [](WorldSceneFixture& w) { w.Find<SpawnController>()->meshes[4] = nullptr; },
         "SpawnController.meshes[4] is empty"},
    };
    for (const Case& c : cases) {
        // Each case breaks a newly loaded world. With a shared one, the earlier breaks would add
        // up and the count of one fault would fail from the second case on.
        WorldSceneFixture w;
        w.Load();
        c.breakIt(w);
        const std::vector<std::string> faults = Faults(w.scene());
        // An ASSERT and not an EXPECT, because the first entry is read right after it and must
        // exist.
        ASSERT_EQ(faults.size(), 1u) << c.name;
        const std::string& f = faults[0];
        // Compares just the end of the line, since the part before it names the scene and object.
        // For "Bag.classes_sp[2] is empty" that is the last 26 characters.
        EXPECT_EQ(f.substr(f.size() - std::string(c.fault).size()), c.fault) << c.name << ": " << f;
    }
}

#ifndef NDEBUG
// Debug builds check each build as it is made and log what they find.
TEST(GameSceneCheck, DebugBuildsLogTheFaultsOfABrokenBuild) {
    WorldSceneFixture w;
    // Registering under a type that already has a check replaces it, which is why exactly one
    // fault is expected below. The replacement outlives this fixture.
    SceneCheck::Register<PersChoose>("PersChoose", [](const PersChoose&, SceneCheckReport& r) {
        r.Fail("textures", "is broken on purpose");
    });
    // Has to exist before the load, as the faults are logged while the scene is being built.
    LogCapture log;
    w.engine.LoadSceneNow(kMenuSceneName);
    ASSERT_EQ(LastSceneFaults().size(), 1u);
    EXPECT_EQ(LastSceneFaults()[0].ToString(), "Menu: PersChoose.textures is broken on purpose");
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines[0].first, LogLevel::Error);
    // The log line puts the scene in quotes in front of the fault's own text, which names the
    // scene once more, and ends with a line break.
    EXPECT_EQ(log.lines[0].second, "scene \"Menu\": Menu: PersChoose.textures is broken on purpose\n");
    RegisterGameSceneChecks();   // the real checks back for the tests after this one
    // Loading the same scene again proves that the real check is back in place and that the
    // recorded faults are replaced by the new load.
    w.engine.LoadSceneNow(kMenuSceneName);
    EXPECT_TRUE(LastSceneFaults().empty());
}
#endif

}  // namespace
