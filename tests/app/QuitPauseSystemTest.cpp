// QuitPauseSystemTest.cpp -- quitting while playing tells the scene it is paused, once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/QuitPauseSystem.h"
#include "tests/support/TestEngine.h"

namespace {

// Sends pause and quit notifications through an engine that has QuitPauseSystem installed and
// compares the exact order in which one listener hears them. PauseLog appends a word per callback
// to the log that QuitScene owns, so a test is a run of engine calls and then one comparison. The
// log pointer has to be set before an event is sent, because the callbacks use it directly.
class PauseLog : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};

struct QuitScene {
    QuitScene() {
        t.engine().AddSystem(std::make_unique<QuitPauseSystem>());
        t.scene().CreateObject("listener")->AddComponent<PauseLog>()->log = &log;
    }
    TestEngine t;
    std::vector<std::string> log;
};

TEST(QuitPauseSystem, QuittingWhilePlayingSendsAPauseAfterTheQuit) {
    QuitScene s;
    s.t.Step();
    s.t.engine().ApplicationQuit();
    EXPECT_EQ(s.log, (std::vector<std::string>{"quit", "pause"}));
}

TEST(QuitPauseSystem, QuittingWhilePausedSendsNoSecondPause) {
    QuitScene s;
    s.t.engine().ApplicationPause(true);
    s.t.engine().ApplicationQuit();
    EXPECT_EQ(s.log, (std::vector<std::string>{"pause", "quit"}));
}

// What counts is the latest pause state, not whether a pause was ever sent: the resume makes the
// quit send one again.
TEST(QuitPauseSystem, QuittingAfterAResumeSendsThePauseAgain) {
    QuitScene s;
    s.t.engine().ApplicationPause(true);
    s.t.engine().ApplicationPause(false);
    s.t.engine().ApplicationQuit();
    EXPECT_EQ(s.log, (std::vector<std::string>{"pause", "resume", "quit", "pause"}));
}

}  // namespace
