// RoutineTimingTest.cpp -- when routines resume, and when they end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestEngine.h"

namespace {

// Records the frame on which each step of its routines ran.
class Timed : public Component {
public:
    // Entries are frame numbers in the order the steps ran, 0 meaning before the first frame.
    // Immediate() adds a plain 100 instead, and Outer() a negative number.
    std::vector<int> marks;
    bool flag = false;
    // Raised when Inner() starts and lowered at its very end, so it stays at 1 if the routine is
    // stopped half way.
    int nested_depth = 0;

    // Marks before and after the wait: one entry means still waiting, two mean resumed.
    Routine Seconds(double s) {
        marks.push_back(Time::frameCount);
        co_await WaitForSeconds(s);
        marks.push_back(Time::frameCount);
    }
    Routine Realtime(double s) {
        co_await WaitForSecondsRealtime(s);
        marks.push_back(Time::frameCount);
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) co_await NextFrame();
        marks.push_back(Time::frameCount);
    }
    Routine Until() {
        // The condition reads this component's flag through `this`, so the component must live as
        // long as the wait.
        co_await WaitUntil([this] { return flag; });
        marks.push_back(Time::frameCount);
    }
    Routine Fixed() {
        co_await WaitForFixedUpdate();
        marks.push_back(Time::frameCount);
    }
    Routine Inner() {
        ++nested_depth;
        co_await NextFrame();
        marks.push_back(Time::frameCount);
        co_await NextFrame();
        --nested_depth;
    }
    Routine Outer() {
        // Starts Inner() within the same call and goes on only when it has ended.
        co_await Inner();
        marks.push_back(-Time::frameCount);   // negative: the outer routine's own mark
    }
    // Never ends by itself; the tests end it from outside or let it run.
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            marks.push_back(Time::frameCount);
        }
    }
    Routine Immediate() {
        marks.push_back(100);
        // With no wait in the body, this keyword is what makes the function a coroutine.
        co_return;
    }
};

// The engine must be declared first, because the initialiser of c builds its object in the
// engine's scene.
struct RoutineFixture : ::testing::Test {
    TestEngine t;
    Timed* c = t.scene().CreateObject("timed")->AddComponent<Timed>();
};

TEST_F(RoutineFixture, RunsSynchronouslyUntilItsFirstWait) {
    c->StartCoroutine(c->Seconds(1.0));
    ASSERT_EQ(c->marks, std::vector<int>{0});   // ran before any frame
    c->StartCoroutine(c->Immediate());
    EXPECT_EQ(c->marks.back(), 100);
}

TEST_F(RoutineFixture, SecondsFollowScaledTime) {
    struct Case { double wait; float scale; int expected_frame; };
    // 0.01 s frames: 0.15 s at scale 1 is 15 frames; at scale 0.5 twice as many.
    for (Case k : {Case{0.15, 1.0f, 15}, Case{0.15, 0.5f, 30}, Case{0.01, 1.0f, 1}, Case{0.0, 1.0f, 1}}) {
        // A fresh engine for each case, so that frames count from 0 again and equal the expected
        // number.
        TestEngine e;
        Time::timeScale = k.scale;
        auto* timed = e.scene().CreateObject("t")->AddComponent<Timed>();
        timed->StartCoroutine(timed->Seconds(k.wait));
        // Stops one frame short, to catch a wait that ends early. For an expected frame of 1 this
        // steps 0 frames, so even a wait of 0 s must not resume inside StartCoroutine().
        e.Step(k.expected_frame - 1);
        EXPECT_EQ(timed->marks.size(), 1u) << "woke early for wait " << k.wait << " scale " << k.scale;
        e.Step();
        ASSERT_EQ(timed->marks.size(), 2u) << "did not wake for wait " << k.wait << " scale " << k.scale;
        EXPECT_EQ(timed->marks[1], k.expected_frame);
        // Time::timeScale is static and would slow down the next case and later tests.
        Time::timeScale = 1.0f;
    }
}

TEST_F(RoutineFixture, PausedTimeHoldsSecondsButNotRealtime) {
    c->StartCoroutine(c->Seconds(0.05));
    c->StartCoroutine(c->Realtime(0.05));
    Time::timeScale = 0.0f;
    t.Step(10);
    // Only the real-time wait ended, on the 5th frame.
    ASSERT_EQ(c->marks, (std::vector<int>{0, 5}));
    Time::timeScale = 1.0f;
    // The 10 paused frames added nothing to the scaled wait, so its 0.05 s take 5 more frames and
    // end in frame 15.
    t.Step(5);
    EXPECT_EQ(c->marks, (std::vector<int>{0, 5, 15}));
}

TEST_F(RoutineFixture, FramesUntilAndFixedSteps) {
    c->StartCoroutine(c->Frames(3));
    c->StartCoroutine(c->Until());
    c->StartCoroutine(c->Fixed());
    t.Step(1);
    // The fixed step is due every 0.02 s, so in frame 2.
    EXPECT_TRUE(c->marks.empty());
    t.Step(1);
    EXPECT_EQ(c->marks, std::vector<int>{2});
    t.Step(1);
    EXPECT_EQ(c->marks, (std::vector<int>{2, 3}));
    // Set between frames, so the condition is next tested in frame 4.
    c->flag = true;
    t.Step(1);
    EXPECT_EQ(c->marks, (std::vector<int>{2, 3, 4}));
}

TEST_F(RoutineFixture, WaitUntilAlreadyTrueDoesNotSuspend) {
    c->flag = true;
    c->StartCoroutine(c->Until());
    // The mark is 0 because the routine ran to its end inside StartCoroutine().
    EXPECT_EQ(c->marks, std::vector<int>{0});
}

TEST_F(RoutineFixture, NestedRoutineResumesItsCallerWhenItEnds) {
    c->StartCoroutine(c->Outer());
    // Inner() has already begun, before any frame, and waits at its first NextFrame().
    EXPECT_EQ(c->nested_depth, 1);
    t.Step(1);
    EXPECT_EQ(c->marks, std::vector<int>{1});
    t.Step(1);
    // The inner routine ended in frame 2 and the outer went on in the same frame.
    EXPECT_EQ(c->marks, (std::vector<int>{1, -2}));
    EXPECT_EQ(c->nested_depth, 0);
    EXPECT_EQ(t.engine().routines().count(), 0u);
}

TEST_F(RoutineFixture, StopByHandleEndsItAndItsNestedRoutine) {
    Coroutine h = c->StartCoroutine(c->Outer());
    EXPECT_TRUE(h.running());
    // The handle names the outer routine only. If the nested one lived on, it would mark frame 1
    // during the steps below.
    c->StopCoroutine(h);
    EXPECT_FALSE(h.running());
    t.Step(5);
    EXPECT_TRUE(c->marks.empty());
    EXPECT_EQ(t.engine().routines().count(), 0u);
}

TEST_F(RoutineFixture, EndsWhenItsObjectIsDeactivatedOrDestroyed) {
    Coroutine a = c->StartCoroutine(c->Forever());
    t.Step(2);
    // Takes effect at once, without a frame, and no mark is added in the two steps that follow.
    c->gameObject().SetActive(false);
    EXPECT_FALSE(a.running());
    t.Step(2);
    EXPECT_EQ(c->marks, (std::vector<int>{1, 2}));
    // An inactive object cannot start a routine.
    EXPECT_FALSE(c->StartCoroutine(c->Forever()).running());

    c->gameObject().SetActive(true);
    Coroutine b = c->StartCoroutine(c->Forever());
    Component::Destroy(&c->gameObject());
    EXPECT_TRUE(b.running());   // until the end of the frame
    // After this step c no longer points to a live component, so the checks use only the handle
    // and the engine.
    t.Step(1);
    EXPECT_FALSE(b.running());
    EXPECT_EQ(t.engine().routines().count(), 0u);
}

TEST_F(RoutineFixture, DisablingTheComponentKeepsItsRoutines) {
    Coroutine a = c->StartCoroutine(c->Forever());
    // Unlike deactivating the object, this leaves the routine running and marking each frame.
    c->SetEnabled(false);
    t.Step(2);
    EXPECT_TRUE(a.running());
    EXPECT_EQ(c->marks, (std::vector<int>{1, 2}));
}

class Waiter : public Component {
public:
    // Must be set before WaitFor() starts, since that runs up to its wait at once.
    Coroutine other;
    int woke = -1;
    Routine WaitFor() {
        co_await other;
        woke = Time::frameCount;
    }
};

TEST_F(RoutineFixture, AwaitingAnotherStartedRoutineWaitsForItsEnd) {
    auto* w = c->gameObject().AddComponent<Waiter>();
    w->other = c->StartCoroutine(c->Frames(2));
    w->StartCoroutine(w->WaitFor());
    t.Step(2);
    // The awaited routine ends in frame 2; the waiter sees it in the same routine pass.
    EXPECT_EQ(w->woke, 2);
}

}  // namespace
