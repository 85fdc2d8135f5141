// AppEventsWindowTest.cpp -- a phone's app events as SDL reports them reach the game as pause,
// resume and quit, once each.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/desktop/DesktopWindow.h"
#include "tests/platform/desktop/TestWindowOptions.h"

namespace {

// Pushes SDL app events in front of chosen frames of a real window run, then compares what a probe
// component heard, in order, with the expected list. The list is global because the scene builder
// creates the probe and the test keeps no pointer to it.
std::vector<std::string> g_heard;

class AppProbe : public Component {
public:
    void OnApplicationPause(bool paused) override { g_heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { g_heard.push_back("quit"); }
};

SDL_Event AppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(AppEventsWindow, BackgroundForegroundAndTerminationArePauseResumeAndQuit) {
    ASSERT_TRUE(DesktopWindow::DisplayAvailable()) << "run with SDL_VIDEODRIVER=offscreen or under Xvfb";
    g_heard.clear();
    Engine engine;
    engine.scenes().Register("probe", [](Scene& s) { s.CreateObject("probe")->AddComponent<AppProbe>(); });
    engine.LoadSceneNow("probe");
    DesktopWindow window;
    ASSERT_TRUE(window.Open(TestWindowOptions(320, 320))) << window.error();
    window.Attach(engine);
    window.SetBeforeFrame([](long frame) {
        std::vector<SDL_Event> events;
        switch (frame) {
            // SDL reports each switch as a will/did pair; the pair must reach the game as one
            // call, not two.
            case 5: events = {AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERBACKGROUND)}; break;
            case 10: events = {AppEvent(SDL_APP_WILLENTERFOREGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)}; break;
            // Low memory must add nothing to the list.
            case 15: events = {AppEvent(SDL_APP_LOWMEMORY)}; break;
            case 20: events = {AppEvent(SDL_APP_TERMINATING)}; break;
            default: break;
        }
        // SDL_PushEvent copies the event into its queue, so the local vector may go away.
        for (SDL_Event& e : events) SDL_PushEvent(&e);
    });
    // 100 is only a ceiling: frames 0 to 19 run, hence 20.
    EXPECT_EQ(window.RunFrames(engine, 100), 20) << "the termination in front of frame 20 ends the run";
    EXPECT_TRUE(window.quitting());
    EXPECT_EQ(g_heard, (std::vector<std::string>{"pause", "resume", "quit"}));
    window.Close();
}

}  // namespace
