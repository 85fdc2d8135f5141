// MenuSceneTest.cpp -- the menu's sequences against a real store file: new game, load, rate, skins.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/core/Application.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "scenes/SkinAssets.h"
#include "tests/platform/services/LogCapture.h"
#include "tests/scenes/MenuSceneFixture.h"
#include "ui/MenuFocus.h"
#include "ui/MenuGL.h"
#include "ui/MenuTest.h"

namespace {

// What a played game leaves in the store.
void SeedAPlayedGame(int startSize, int rate) {
    Settings::SetInt("StartSize", startSize);
    Settings::SetInt("Rate", rate);
    Settings::SetInt("Coins", 250);
    Settings::SetInt("Pers", 2);
    Settings::SetString("Trees", "{\"trees\":[],\"not_trees\":[]}");
    Settings::SetString("Blocks", "{\"ob\":[]}");
}

// Play, New game, then Start new game on the warning; `index` >= 0 picks a world size first.
void StartNewGameFromTheMenu(MenuSceneFixture& m, int index) {
    ASSERT_TRUE(m.Press("Play"));
    if (index >= 0) m.Find<Dropdown>()->SetValue(index);
    ASSERT_TRUE(m.Press("New game"));
    ASSERT_TRUE(m.Press("Start new game"));
}

TEST(MenuScene, NewGameKeepsOnlyTheWorldSizeAndTheRatingInTheFramesCommit) {
    struct Case {
        int index;      // dropdown index picked, -1 untouched
        int expected;   // "StartSize" after the new game
    };
    // Untouched, a new game takes 3 even though 5 was stored before; 1 is the dropdown's default
    // index 0 picked again (it was never changed, so no change is notified).
    const Case cases[] = {{-1, 3}, {1, 4}, {2, 5}};
    for (const Case& c : cases) {
        MenuSceneFixture m("new" + std::to_string(c.index));
        SeedAPlayedGame(5, 1);
        m.Load();
        m.Step();
        StartNewGameFromTheMenu(m, c.index);
        EXPECT_EQ(m.sceneName(), "models") << c.index;
        auto saved = m.Committed();
        EXPECT_EQ(saved->GetInt("StartSize"), c.expected) << c.index;
        EXPECT_EQ(saved->GetInt("Rate"), 1) << c.index;
        for (const char* gone : {"Coins", "Pers", "Trees", "Blocks"}) EXPECT_FALSE(saved->HasKey(gone)) << gone;
    }
}

TEST(MenuScene, ChangingTheWorldSizeStoresItAtOnceAndLogsTheIndex) {
    MenuSceneFixture m("size");
    m.Load();
    m.Step();
    LogCapture log;
    m.Find<Dropdown>()->SetValue(2);
    EXPECT_EQ(Settings::GetInt("StartSize"), 5);
    EXPECT_TRUE(m.Find<MenuGL>()->value_is_change);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].second, "2");
}

TEST(MenuScene, LoadButtonIsOffWithoutASavedWorldAndLoadsItUntouchedWithOne) {
    {
        MenuSceneFixture m("noload");
        Settings::SetInt("Coins", 9);
        m.Load();
        m.Step();
        ASSERT_TRUE(m.Press("Play"));
        EXPECT_FALSE(m.ButtonNamed("Continue")->interactable);
        EXPECT_FALSE(m.Press("Continue"));
        EXPECT_EQ(m.sceneName(), "Menu");
    }
    MenuSceneFixture m("load");
    SeedAPlayedGame(4, 0);
    m.Load();
    m.Step();
    ASSERT_TRUE(m.Press("Play"));
    ASSERT_TRUE(m.ButtonNamed("Continue")->interactable);
    ASSERT_TRUE(m.Press("Continue"));
    EXPECT_EQ(m.sceneName(), "models");
    EXPECT_EQ(Settings::GetInt("Coins"), 250);
    EXPECT_EQ(Settings::GetInt("StartSize"), 4);
    EXPECT_NE(Settings::GetString("Blocks"), "");
}

TEST(MenuScene, PlayHidesTheStartAndRatePanelsAndTheWarningOpensAndCloses) {
    MenuSceneFixture m("panels");
    m.Load();
    m.Step();
    MenuGL* menu = m.Find<MenuGL>();
    EXPECT_TRUE(menu->sart->activeSelf());
    EXPECT_TRUE(menu->ratee->activeSelf());
    EXPECT_FALSE(menu->warning_panel->activeSelf());
    ASSERT_TRUE(m.Press("Play"));
    EXPECT_FALSE(menu->sart->activeSelf());
    EXPECT_FALSE(menu->ratee->activeSelf());
    ASSERT_TRUE(m.Press("New game"));
    EXPECT_TRUE(menu->warning_panel->activeSelf());
    ASSERT_TRUE(m.Press("Back"));
    EXPECT_FALSE(menu->warning_panel->activeSelf());
    EXPECT_EQ(m.sceneName(), "Menu");
    EXPECT_EQ(Application::targetFrameRate, MenuGL::kTargetFrameRate);
}

TEST(MenuScene, RateStoresTheFlagOpensTheStorePageAndTheNextVisitHidesThePanel) {
    MenuSceneFixture m("rate");
    m.Load();
    m.Step();
    LogCapture log;
    ASSERT_TRUE(m.Press("Rate"));
    EXPECT_FALSE(m.Find<MenuGL>()->ratee->activeSelf());
    EXPECT_EQ(m.Committed()->GetInt("Rate"), 1);
    bool opened = false;
    for (const auto& line : log.lines)
        opened |= line.second.find("https://play.google.com/store/apps/details?id=org.blockwild.game&hl=ru") !=
                  std::string::npos;
    EXPECT_TRUE(opened);

    m.engine.LoadSceneNow(kMenuSceneName);
    m.Step();
    EXPECT_FALSE(m.Find<MenuGL>()->ratee->activeSelf());
    EXPECT_TRUE(m.Find<MenuGL>()->sart->activeSelf());
}

TEST(MenuScene, ShadowsToggleFlipsTheFlagThatLoadingStores) {
    MenuSceneFixture m("shadow");
    m.Load();
    m.Step();
    MenuTest* shadows = m.Find<MenuTest>();
    EXPECT_TRUE(shadows->toogle_);
    m.Find<Toggle>()->SetIsOn(false);
    EXPECT_FALSE(shadows->toogle_);
    shadows->On_load();
    m.Step();
    EXPECT_EQ(m.sceneName(), "models");
    EXPECT_EQ(m.Committed()->GetInt("Shadow"), 0);
}

TEST(MenuScene, ASkinButtonChangesThePlayersMaterialOnTheNextFrameAndTheWorldWearsIt) {
    MenuSceneFixture m("skin");
    m.Load();
    m.Step();
    ASSERT_TRUE(m.Press("Play"));
    const auto& material = SkinAssets::PlayerMaterial();
    m.ui->Click(*m.ButtonNamed("Skin 4"));
    EXPECT_EQ(material->mainTexture, SkinAssets::Textures()[0]);   // not before the next frame
    m.Step();
    EXPECT_EQ(material->mainTexture, SkinAssets::Textures()[3]);
    EXPECT_EQ(Settings::GetInt("Pers"), 3);

    ASSERT_TRUE(m.Press("New game"));
    ASSERT_TRUE(m.Press("Start new game"));
    GameObject* body = m.Object("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetComponent<MeshRenderer>()->material(), material);
    EXPECT_EQ(material->mainTexture, SkinAssets::Textures()[3]);
    material->mainTexture = SkinAssets::Textures()[0];   // the material outlives the test
}

// For gamepad and keyboard: the focus walks the shown panel's controls and A or Return presses.
TEST(MenuScene, FocusMovesWithTheArrowsAndTheStickAndAPresses) {
    MenuSceneFixture m("focus");
    Settings::SetInt("Rate", 1);   // no rate panel: the start panel has the focus
    m.Load();
    m.Step();
    MenuFocus* focus = m.Find<MenuFocus>();
    EXPECT_EQ(focus->focused(), m.ButtonNamed("Play"));
    m.script->Key(MenuSceneFixture::NextFrameTime(), KeyCode::Return);
    m.Step(2);
    EXPECT_FALSE(m.Find<MenuGL>()->sart->activeSelf());
    // Continue is off without a saved world, so the main panel starts at New game.
    EXPECT_EQ(focus->focused(), m.ButtonNamed("New game"));
    m.script->Key(MenuSceneFixture::NextFrameTime(), KeyCode::DownArrow);
    m.Step();
    EXPECT_EQ(focus->focused(), m.Find<Dropdown>());
    // A stick held down moves once, however long it is held.
    m.script->Axis(MenuSceneFixture::NextFrameTime(), "Vertical", -1.0f);
    m.Step(5);
    EXPECT_EQ(focus->focused(), m.Find<Toggle>());
    m.script->Axis(MenuSceneFixture::NextFrameTime(), "Vertical", 0.0f);
    m.Step();
    // Up twice, wrapping nowhere: back to New game; A opens the warning.
    m.script->Key(MenuSceneFixture::NextFrameTime(), KeyCode::UpArrow);
    m.Step();
    m.script->Key(MenuSceneFixture::NextFrameTime(), KeyCode::UpArrow);
    m.Step();
    EXPECT_EQ(focus->focused(), m.ButtonNamed("New game"));
    m.script->Tap(MenuSceneFixture::NextFrameTime(), "Jump");
    m.Step(2);
    EXPECT_TRUE(m.Find<MenuGL>()->warning_panel->activeSelf());
    EXPECT_EQ(focus->focused(), m.ButtonNamed("Start new game"));
    // Up from the first control wraps to the last.
    m.script->Key(MenuSceneFixture::NextFrameTime(), KeyCode::UpArrow);
    m.Step();
    EXPECT_EQ(focus->focused(), m.ButtonNamed("Back"));
    m.script->Key(MenuSceneFixture::NextFrameTime(), KeyCode::Return);
    m.Step(2);
    EXPECT_FALSE(m.Find<MenuGL>()->warning_panel->activeSelf());
}

// The new game's wipe and its two values are in the commit of the frame that pressed it: a kill
// at the start of the next frame loses neither.
TEST(MenuScene, AKillInTheFrameAfterNewGameLeavesTheSizeAndTheRatingStored) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        MenuSceneFixture m("kill");
        Settings::SetInt("Rate", 1);
        Settings::SetInt("Coins", 40);
        Settings::SetInt("StartSize", 5);
        m.Load();
        m.Step();   // commits the played game's keys
        m.Find<Dropdown>()->SetValue(1);
        m.Find<MenuGL>()->StartNewGame();
        m.Step();
        ::kill(::getpid(), SIGKILL);
        std::_Exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    // The child's directory, which its killed fixture could not remove.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("blockwild-menu-kill-" + std::to_string(pid));
    {
        auto store = SettingsStore::Open(dir);
        EXPECT_EQ(store->GetInt("StartSize"), 4);
        EXPECT_EQ(store->GetInt("Rate"), 1);
        EXPECT_FALSE(store->HasKey("Coins"));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
