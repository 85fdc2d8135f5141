// AppLifecycleTest.cpp -- focus, minimising, background and close reach the game once each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/AppLifecycle.h"
#include "tests/support/TestEngine.h"

namespace {

std::vector<std::string> g_calls;

class PauseProbe : public Component {
public:
    void OnApplicationPause(bool paused) override { g_calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { g_calls.push_back("quit"); }
};

class AppLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        engine.scene().CreateObject("probe")->AddComponent<PauseProbe>();
    }
    TestEngine engine;
    AppLifecycle life{engine.engine()};
};

TEST_F(AppLifecycleTest, FocusLossPausesAndRegainResumes) {
    life.SetFocused(false);
    EXPECT_TRUE(life.paused());
    life.SetFocused(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(AppLifecycleTest, GainingFocusAtStartSendsNothing) {
    // Window managers send a focus-gained notice as the window first appears.
    life.SetFocused(true);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(AppLifecycleTest, OverlappingCausesPauseOnceAndResumeWhenAllClear) {
    life.SetFocused(false);       // pause
    life.SetMinimized(true);      // already paused: nothing
    life.SetInBackground(true);   // nothing
    life.SetFocused(true);        // still minimised and in the background
    life.SetMinimized(false);     // still in the background
    EXPECT_EQ(g_calls, (std::vector<std::string>{"pause"}));
    life.SetInBackground(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(AppLifecycleTest, QuitIsSentOnceAndNothingFollowsIt) {
    life.Quit();
    life.Quit();
    life.SetFocused(false);   // the window losing focus as it closes
    EXPECT_EQ(g_calls, (std::vector<std::string>{"quit"}));
    EXPECT_TRUE(life.quitting());
}

}  // namespace
