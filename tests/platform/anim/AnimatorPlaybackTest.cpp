// AnimatorPlaybackTest.cpp -- the state machine alone: events, transitions, clip ends, parameters.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimatorPlayback.h"

namespace {

using Fired = std::vector<std::pair<int, std::string>>;   // (frame, function)

// "idle" loops without events; the trigger "Attack" plays "attack" (1 s, events at 0, 1/4,
// 1/2, 3/4 and its very end), which then returns to "idle".
AnimatorController StrikeController() {
    AnimatorController c;
    c.parameters = {{"Attack", AnimatorParameterType::Trigger}};
    c.states = {
        {"idle", {"idle", 1.0f, true}},
        {"attack", {"attack", 1.0f, false, {{0.0f, "Begin"}, {0.25f, "Quarter"}, {0.5f, "Strike"}, {0.75f, "Late"}, {1.0f, "End"}}}},
    };
    c.transitions = {{"", "attack", {{AnimatorConditionMode::If, "Attack"}}}};
    return c;
}

struct Rig {
    AnimatorController controller;
    AnimatorParameters params;
    AnimatorPlayback playback;
    Fired fired;
    int frame = 0;

    explicit Rig(AnimatorController c) : controller(std::move(c)) {
        params.Reset(&controller);
        playback.Bind(&controller);
    }
    void Frame(float dt) {
        ++frame;
        playback.Advance(dt, params, [this](const std::string& f) {
            fired.emplace_back(frame, f);
            return true;
        });
    }
};

TEST(AnimatorPlayback, EventsFireOnceAtTheirTimesWhateverTheFrameStep) {
    struct Case {
        float dt;
        Fired want;
    };
    // Times and steps are exact binary fractions, so "reached" is exact.
    const std::vector<Case> cases = {
        // Every event on its own frame: at 0 with the first frame, then at 2, 4, 6, 8 × 0.125.
        {0.125f, {{1, "Begin"}, {2, "Quarter"}, {4, "Strike"}, {6, "Late"}, {8, "End"}}},
        // 0.375 per frame passes two events at once; the third frame (1.125) ends the clip.
        {0.375f, {{1, "Begin"}, {1, "Quarter"}, {2, "Strike"}, {2, "Late"}, {3, "End"}}},
        // 0.5 per frame lands exactly on Strike and on the end.
        {0.5f, {{1, "Begin"}, {1, "Quarter"}, {1, "Strike"}, {2, "Late"}, {2, "End"}}},
        // One frame longer than the clip plays all five in order, then idles.
        {2.0f, {{1, "Begin"}, {1, "Quarter"}, {1, "Strike"}, {1, "Late"}, {1, "End"}}},
    };
    for (const Case& c : cases) {
        Rig rig(StrikeController());
        rig.params.SetTrigger("Attack");
        for (int i = 0; i < 12; ++i) rig.Frame(c.dt);
        EXPECT_EQ(rig.fired, c.want) << "step " << c.dt;
        EXPECT_EQ(rig.playback.stateName(), "idle") << "step " << c.dt;
    }
}

TEST(AnimatorPlayback, TriggerAgainMidPlayRestartsTheClip) {
    Rig rig(StrikeController());
    rig.params.SetTrigger("Attack");
    rig.Frame(0.25f);   // Begin, Quarter
    rig.Frame(0.5f);    // t = 0.75: Strike, Late
    rig.params.SetTrigger("Attack");
    rig.Frame(0.125f);  // restarted: t = 0.125, Begin again
    EXPECT_EQ(rig.playback.stateName(), "attack");
    EXPECT_FLOAT_EQ(rig.playback.time(), 0.125f);
    rig.Frame(0.5f);    // t = 0.625: Quarter, Strike
    rig.Frame(0.5f);    // past the end: Late, End, then 0.125 s of idle
    EXPECT_EQ(rig.fired, (Fired{{1, "Begin"}, {1, "Quarter"}, {2, "Strike"}, {2, "Late"}, {3, "Begin"},
                                {4, "Quarter"}, {4, "Strike"}, {5, "Late"}, {5, "End"}}));
    EXPECT_EQ(rig.playback.stateName(), "idle");
    EXPECT_FLOAT_EQ(rig.playback.time(), 0.125f);   // the time left over went on in idle
    EXPECT_FALSE(rig.params.GetBool("Attack"));     // used up by the transition
}

TEST(AnimatorPlayback, NothingMovesWhilePaused) {
    Rig rig(StrikeController());
    rig.params.SetTrigger("Attack");
    rig.Frame(0.0f);
    EXPECT_EQ(rig.playback.stateName(), "idle");    // not even the transition
    EXPECT_TRUE(rig.params.GetBool("Attack"));      // still waiting
    rig.Frame(0.25f);
    EXPECT_EQ(rig.playback.stateName(), "attack");
    rig.Frame(0.0f);
    rig.Frame(-1.0f);
    EXPECT_FLOAT_EQ(rig.playback.time(), 0.25f);
    EXPECT_EQ(rig.fired.size(), 2u);                // Begin and Quarter only
}

TEST(AnimatorPlayback, BoolHeldStateDoesNotRestartAndLeavesWhenCleared) {
    AnimatorController c;
    c.parameters = {{"Stan", AnimatorParameterType::Bool}};
    c.states = {{"idle", {"idle", 1.0f, true}}, {"stunned", {"stunned", 0.5f, true, {{0.0f, "Dizzy"}}}}};
    c.transitions = {
        {"", "stunned", {{AnimatorConditionMode::If, "Stan"}}, false},
        {"stunned", "idle", {{AnimatorConditionMode::IfNot, "Stan"}}},
    };
    Rig rig(c);
    rig.params.SetBool("Stan", true);
    rig.Frame(0.125f);
    rig.Frame(0.125f);
    EXPECT_EQ(rig.playback.stateName(), "stunned");
    EXPECT_FLOAT_EQ(rig.playback.time(), 0.25f);    // not restarted by the held flag
    rig.Frame(0.25f);                                // wraps: Dizzy again for the second cycle
    EXPECT_EQ(rig.fired, (Fired{{1, "Dizzy"}, {3, "Dizzy"}}));
    rig.params.SetBool("Stan", false);
    rig.Frame(0.125f);
    EXPECT_EQ(rig.playback.stateName(), "idle");
    EXPECT_TRUE(rig.params.GetBool("Stan") == false);
}

TEST(AnimatorPlayback, AFlagFromAnyStateCutsOffAClipAndItsLaterEventsNeverFire) {
    // A stun in the middle of a strike: the strike frame and the rest of the clip are lost, and
    // a trigger set meanwhile waits (attacks begin from "idle" only) until the stun is over.
    AnimatorController c = StrikeController();
    c.parameters.push_back({"Stan", AnimatorParameterType::Bool});
    c.states.push_back({"stunned", {"stunned", 0.5f, true}});
    c.transitions = {
        {"", "stunned", {{AnimatorConditionMode::If, "Stan"}}, false},
        {"stunned", "idle", {{AnimatorConditionMode::IfNot, "Stan"}}},
        {"idle", "attack", {{AnimatorConditionMode::If, "Attack"}}},
    };
    Rig rig(c);
    rig.params.SetTrigger("Attack");
    rig.Frame(0.25f);   // Begin, Quarter
    rig.params.SetBool("Stan", true);
    rig.params.SetTrigger("Attack");
    for (int i = 0; i < 4; ++i) rig.Frame(0.25f);
    EXPECT_EQ(rig.playback.stateName(), "stunned");
    EXPECT_TRUE(rig.params.GetBool("Attack"));   // not used up while stunned
    rig.params.SetBool("Stan", false);
    rig.Frame(0.125f);   // back to idle
    rig.Frame(0.125f);   // the waiting trigger starts a fresh strike
    EXPECT_EQ(rig.fired, (Fired{{1, "Begin"}, {1, "Quarter"}, {7, "Begin"}}));
    EXPECT_FALSE(rig.params.GetBool("Attack"));
}

TEST(AnimatorPlayback, IntegerAndFloatConditions) {
    AnimatorController c;
    c.parameters = {{"Walk", AnimatorParameterType::Int}, {"Speed", AnimatorParameterType::Float}};
    c.states = {{"stand", {"stand", 1.0f, true}}, {"walk", {"walk", 1.0f, true}}, {"run", {"run", 1.0f, true}}};
    c.transitions = {
        {"stand", "walk", {{AnimatorConditionMode::Equals, "Walk", 1}}},
        {"walk", "run", {{AnimatorConditionMode::Greater, "Speed", 3}}},
        {"walk", "stand", {{AnimatorConditionMode::NotEqual, "Walk", 1}}},
        {"run", "walk", {{AnimatorConditionMode::Less, "Speed", 3}}},
    };
    Rig rig(c);
    rig.Frame(0.1f);
    EXPECT_EQ(rig.playback.stateName(), "stand");
    rig.params.SetInteger("Walk", 1);
    rig.Frame(0.1f);
    EXPECT_EQ(rig.playback.stateName(), "walk");
    rig.params.SetFloat("Speed", 3);   // not above 3
    rig.Frame(0.1f);
    EXPECT_EQ(rig.playback.stateName(), "walk");
    rig.params.SetFloat("Speed", 3.5f);
    rig.Frame(0.1f);
    EXPECT_EQ(rig.playback.stateName(), "run");
    rig.params.SetFloat("Speed", 1);
    rig.params.SetInteger("Walk", 0);
    rig.Frame(0.1f);   // one transition per frame: back to walk ...
    EXPECT_EQ(rig.playback.stateName(), "walk");
    rig.Frame(0.1f);   // ... then to stand
    EXPECT_EQ(rig.playback.stateName(), "stand");
}

TEST(AnimatorPlayback, StateSpeedAndNextState) {
    AnimatorController c;
    c.states = {
        {"idle", {"idle", 1.0f, true}},
        {"open", {"open", 1.0f, false, {{1.0f, "Opened"}}}, 2.0f, "shown"},
        {"shown", {"shown", 1.0f, false}, 1.0f, "shown"},
    };
    Rig rig(c);
    ASSERT_TRUE(rig.playback.Play("open"));
    rig.Frame(0.25f);   // double speed: half way
    EXPECT_FLOAT_EQ(rig.playback.normalizedTime(), 0.5f);
    rig.Frame(0.5f);    // ends after 0.25 s; 0.25 s of "shown" follow
    EXPECT_EQ(rig.fired, (Fired{{2, "Opened"}}));
    EXPECT_EQ(rig.playback.stateName(), "shown");
    EXPECT_FLOAT_EQ(rig.playback.time(), 0.25f);
    EXPECT_FALSE(rig.playback.Play("nowhere"));
    EXPECT_EQ(rig.playback.stateName(), "shown");
}

TEST(AnimatorPlayback, DefaultStateThatEndsHoldsItsLastFrame) {
    AnimatorController c;
    c.states = {{"pop", {"pop", 0.5f, false, {{0.5f, "OFF_Image"}}}}};
    Rig rig(c);
    for (int i = 0; i < 4; ++i) rig.Frame(0.25f);
    EXPECT_EQ(rig.fired, (Fired{{2, "OFF_Image"}}));   // once, not every frame after
    EXPECT_FLOAT_EQ(rig.playback.normalizedTime(), 1.0f);
    rig.playback.Play("pop");
    rig.Frame(0.5f);
    EXPECT_EQ(rig.fired.size(), 2u);   // played again on request
}

TEST(AnimatorPlayback, ZeroLengthClipsCannotStallAFrame) {
    AnimatorController c;
    c.states = {{"blink", {"blink", 0.0f, false, {{0.0f, "Blink"}}}, 1.0f, "blink"},
                {"spin", {"spin", 0.0f, true, {{0.0f, "Spin"}}}}};
    Rig rig(c);
    rig.Frame(0.1f);   // replays itself at once: stopped after the cap
    EXPECT_EQ(rig.fired.size(), static_cast<size_t>(AnimatorPlayback::kMaxClipEndsPerAdvance + 1));
    rig.fired.clear();
    rig.playback.Play("spin");
    rig.Frame(0.1f);   // a looping clip without length holds
    rig.Frame(0.1f);
    EXPECT_EQ(rig.fired, (Fired{{2, "Spin"}}));
}

TEST(AnimatorPlayback, SinkCanStopTheRestOfTheFrame) {
    Rig rig(StrikeController());
    rig.params.SetTrigger("Attack");
    int calls = 0;
    rig.playback.Advance(0.6f, rig.params, [&](const std::string&) { return ++calls < 2; });
    EXPECT_EQ(calls, 2);   // Begin, then Quarter said stop; Strike waits
    rig.playback.Advance(0.01f, rig.params, [&](const std::string& f) {
        EXPECT_EQ(f, "Strike");   // already reached: goes out at the next advance, once
        return true;
    });
}

TEST(AnimatorParameters, TypesDefaultsAndUndeclaredNames) {
    AnimatorController c;
    c.parameters = {{"Okolo", AnimatorParameterType::Bool, 0, 0, true},
                    {"Chopper", AnimatorParameterType::Int, 0, 3},
                    {"Shield", AnimatorParameterType::Trigger}};
    AnimatorParameters p;
    p.Reset(&c);
    EXPECT_TRUE(p.GetBool("Okolo"));      // declared default
    EXPECT_EQ(p.GetInteger("Chopper"), 3);
    p.SetInteger("Okolo", 5);             // declared bool: an int setter is ignored
    EXPECT_EQ(p.GetInteger("Okolo"), 0);
    EXPECT_TRUE(p.GetBool("Okolo"));
    p.SetBool("Shield", true);            // declared trigger: ignored
    EXPECT_FALSE(p.GetBool("Shield"));
    p.SetTrigger("Shield");
    EXPECT_TRUE(p.GetBool("Shield"));     // a set trigger reads true
    p.ResetTrigger("Shield");
    EXPECT_FALSE(p.GetBool("Shield"));
    p.SetFloat("Blend", 0.5f);            // undeclared: made a float
    EXPECT_FLOAT_EQ(p.GetFloat("Blend"), 0.5f);
    EXPECT_FALSE(p.GetBool("Missing"));
    // Rebinding keeps values of the same name and type.
    p.SetBool("Okolo", false);
    p.Reset(&c);
    EXPECT_FALSE(p.GetBool("Okolo"));
    EXPECT_FLOAT_EQ(p.GetFloat("Blend"), 0.0f);   // not declared: gone
}

}  // namespace
