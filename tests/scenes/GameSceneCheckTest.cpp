// GameSceneCheckTest.cpp -- every scene of the game passes the scene-build check, and a broken one says where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/services/LogCapture.h"
#include "tests/scenes/WorldSceneFixture.h"
#include "ui/PersChoose.h"
#include "utility/SceneCheck.h"

namespace {

std::vector<std::string> Faults(const Scene& scene) {
    std::vector<std::string> out;
    for (const SceneFault& f : SceneCheck::Run(scene)) out.push_back(f.ToString());
    return out;
}

TEST(GameSceneCheck, EverySceneIsBuiltWhole) {
    for (const std::string& name : GameSceneNames()) {
        WorldSceneFixture w;
        w.engine.LoadSceneNow(name);
        ASSERT_EQ(w.engine.scenes().activeName(), name);
        EXPECT_EQ(Faults(w.scene()), std::vector<std::string>{}) << name;
        EXPECT_TRUE(LastSceneFaults().empty()) << name;
    }
}

TEST(GameSceneCheck, AMissingSkinIsNamedByObjectAndField) {
    WorldSceneFixture w;
    w.engine.LoadSceneNow(kMenuSceneName);
    w.Find<PersChoose>()->textures[3] = nullptr;
    EXPECT_EQ(Faults(w.scene()), (std::vector<std::string>{"Menu: PersChoose.textures[3] is empty"}));
}

#ifndef NDEBUG
// Debug builds check each build as it is made and log what they find.
TEST(GameSceneCheck, DebugBuildsLogTheFaultsOfABrokenBuild) {
    WorldSceneFixture w;
    SceneCheck::Register<PersChoose>("PersChoose", [](const PersChoose&, SceneCheckReport& r) {
        r.Fail("textures", "is broken on purpose");
    });
    LogCapture log;
    w.engine.LoadSceneNow(kMenuSceneName);
    ASSERT_EQ(LastSceneFaults().size(), 1u);
    EXPECT_EQ(LastSceneFaults()[0].ToString(), "Menu: PersChoose.textures is broken on purpose");
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines[0].first, LogLevel::Error);
    EXPECT_EQ(log.lines[0].second, "scene \"Menu\": Menu: PersChoose.textures is broken on purpose\n");
    RegisterGameSceneChecks();   // the real checks back for the tests after this one
    w.engine.LoadSceneNow(kMenuSceneName);
    EXPECT_TRUE(LastSceneFaults().empty());
}
#endif

}  // namespace
