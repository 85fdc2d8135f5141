// PauseWiringTest.cpp -- the pause panel's builder buttons, and saving when the game goes to the background.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/store/JsonUtility.h"
#include "platform/ui/Button.h"
#include "tests/scenes/WorldSceneFixture.h"
#include "ui/GUIManager.h"
#include "player/MyBlocks.h"

namespace {

Button* PanelButton(WorldSceneFixture& w, const char* name) {
    GameObject* g = w.scene().Find(name);
    return g ? g->GetComponent<Button>() : nullptr;
}

// The stored player position, or NaNs when "Blocks" does not hold a readable record.
Vector3 StoredPlayerPosition() {
    MyBlocks mb;
    if (!JsonUtility::FromJson(Settings::GetString("Blocks"), mb)) return Vector3(NAN, NAN, NAN);
    return mb.player_pos;
}

TEST(PauseWiring, EscapeShowsThePanelAndItsSaveButtonSavesTreesAndPosition) {
    WorldSceneFixture w;
    Settings::SetInt("StartSize", 3);
    w.Load();
    ASSERT_TRUE(w.StepUntilLoaded());
    w.Tap(KeyCode::Escape);
    auto* manager = w.Find<GUIManager>();
    ASSERT_TRUE(manager->panel_pause->activeInHierarchy());
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_FALSE(Settings::HasKey("Blocks"));
    EXPECT_FALSE(Settings::HasKey("Trees"));

    Button* save = PanelButton(w, "Save Button");
    ASSERT_TRUE(save);
    ASSERT_TRUE(w.ui->Click(*save));
    EXPECT_EQ(StoredPlayerPosition(), w.Tagged("Player")->transform().position());
    // The tree decisions of the 29 loaded columns went into the record.
    EXPECT_NE(Settings::GetString("Trees"), "");
    EXPECT_NE(Settings::GetString("Trees"), "{\"trees\":[],\"not_trees\":[]}");
}

TEST(PauseWiring, MenuButtonLoadsTheMenuRunningAndWithTheCursorFree) {
    WorldSceneFixture w;
    w.Load();
    w.Step();
    w.Tap(KeyCode::Escape);
    ASSERT_EQ(Time::timeScale, 0.0f);
    ASSERT_TRUE(w.ui->Click(*PanelButton(w, "Menu Button")));
    w.Step(2);
    EXPECT_EQ(w.engine.scenes().activeName(), "Menu");
    EXPECT_FALSE(Settings::HasKey("Blocks"));   // the menu button saves nothing
    // Left while paused: the menu must not inherit the stopped clock or the hidden cursor.
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);
}

TEST(PauseWiring, NewWorldButtonKeepsTheCoinsAndTheWorldSizeAndLoadsTheWorldAgain) {
    WorldSceneFixture w;
    Settings::SetInt("Coins", 42);
    Settings::SetInt("Rate", 1);
    Settings::SetInt("StartSize", 4);
    w.Load();
    w.Step();
    // Marked by name: the new scene's generator may be allocated where the old one was.
    w.Find<WorldGenerator>()->gameObject().name = "old world";
    w.Tap(KeyCode::Escape);
    ASSERT_TRUE(w.ui->Click(*PanelButton(w, "New world Button")));
    w.Step();   // the load happens at the end of the frame
    EXPECT_NE(w.Find<WorldGenerator>()->gameObject().name, "old world");
    EXPECT_EQ(Settings::GetInt("Coins"), 42);
    EXPECT_FALSE(Settings::HasKey("Rate"));
    // The new scene's creation wrote fresh seeds and the creature records; the size stayed, so
    // the new world loads as far around the player as the old one.
    EXPECT_EQ(Settings::GetInt("StartSize"), 4);
    EXPECT_EQ(w.Find<WorldGenerator>()->count_start_chunk, 4);
    // A fresh scene plays again.
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST(PauseWiring, GoingToTheBackgroundSavesAndComingBackDoesNothing) {
    WorldSceneFixture w;
    w.Load();
    w.Step(20);
    w.engine.ApplicationPause(true);
    const std::string saved = Settings::GetString("Blocks");
    EXPECT_EQ(StoredPlayerPosition(), w.Tagged("Player")->transform().position());
    w.Step(20);   // still falling: a resume must not save the new position
    w.engine.ApplicationPause(false);
    EXPECT_EQ(Settings::GetString("Blocks"), saved);
}

}  // namespace
