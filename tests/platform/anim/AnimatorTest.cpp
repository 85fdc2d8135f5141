// AnimatorTest.cpp -- the animator component in a running engine: events as messages, pause, speed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "tests/support/TestEngine.h"

namespace {

// Frames of 1/8 s so that clip times add up exactly.
constexpr double kFrame = 0.125;

// "idle" loops; trigger "AoeAttack" plays "aoe" (0.5 s) whose release frame at 0.25 calls
// Use_AOE and whose end at 0.5 calls AoeEnd.
std::shared_ptr<const AnimatorController> FighterController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"AoeAttack", AnimatorParameterType::Trigger}, {"Okolo", AnimatorParameterType::Bool, 0, 0, true}};
    c->states = {{"idle", {"idle", 1.0f, true}},
                 {"aoe", {"aoe", 0.5f, false, {{0.25f, "Use_AOE"}, {0.5f, "AoeEnd"}}}}};
    c->transitions = {{"", "aoe", {{AnimatorConditionMode::If, "AoeAttack"}}}};
    return c;
}

// Stands in for a fighter: answers the animation events, writing "<name>@<frame>".
class EventLog : public Component {
public:
    std::vector<std::string>* out = nullptr;
    int trigger_on_frame = -1;
    Animator* anim = nullptr;

    void Awake() override {
        for (const char* name : {"Use_AOE", "AoeEnd", "Hide", "Later"})
            RegisterMessage(name, [this, name] { Write(name); });
        RegisterMessage("Hide", [this] { gameObject().SetActive(false); });
    }
    void Update() override {
        if (Time::frameCount == trigger_on_frame) anim->SetTrigger("AoeAttack");
    }

private:
    void Write(const std::string& what) { out->push_back(what + "@" + std::to_string(Time::frameCount)); }
};

struct AnimWorld {
    TestEngine t;
    AnimationSystem* animation = t.engine().AddSystem(std::make_unique<AnimationSystem>());
    std::vector<std::string> log;

    Animator* MakeFighter(std::shared_ptr<const AnimatorController> controller, int trigger_on_frame = -1) {
        GameObject* g = t.scene().CreateObject("fighter");
        Animator* a = g->AddComponent<Animator>();
        a->controller = std::move(controller);
        EventLog* e = g->AddComponent<EventLog>();
        e->out = &log;
        e->anim = a;
        e->trigger_on_frame = trigger_on_frame;
        return a;
    }
    void Step(int frames = 1) { t.Step(frames, kFrame); }
};

TEST(Animator, TriggerSetInUpdatePlaysInThatFrameAndEventsReachComponents) {
    AnimWorld w;
    Animator* a = w.MakeFighter(FighterController(), 3);
    w.Step(3);
    // Frame 3: the trigger was set in Update; the animator ran after it and played 1/8 s.
    EXPECT_EQ(a->currentStateName(), "aoe");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    w.Step(4);
    EXPECT_EQ(w.log, (std::vector<std::string>{"Use_AOE@4", "AoeEnd@6"}));   // at 2/8 and 4/8 s into the clip
    EXPECT_EQ(a->currentStateName(), "idle");
}

TEST(Animator, PausedTimeHoldsAndUnscaledAnimatorsPlayOn) {
    AnimWorld w;
    Animator* fighter = w.MakeFighter(FighterController());
    Animator* menu = w.MakeFighter(FighterController());
    menu->updateMode = AnimatorUpdateMode::UnscaledTime;
    fighter->SetTrigger("AoeAttack");
    menu->SetTrigger("AoeAttack");
    Time::timeScale = 0.0f;
    w.Step(8);
    EXPECT_EQ(fighter->currentStateName(), "idle");   // not even the transition while paused
    EXPECT_TRUE(fighter->GetBool("AoeAttack"));
    EXPECT_EQ(menu->currentStateName(), "idle");      // played its whole clip during the pause
    EXPECT_EQ(w.log, (std::vector<std::string>{"Use_AOE@2", "AoeEnd@4"}));
    Time::timeScale = 1.0f;
    w.Step(2);
    EXPECT_EQ(w.log.back(), "Use_AOE@10");
}

TEST(Animator, SpeedMultipliesTheFrameTime) {
    AnimWorld w;
    Animator* a = w.MakeFighter(FighterController());
    a->speed = 2.0f;
    a->SetTrigger("AoeAttack");
    w.Step(2);
    EXPECT_EQ(w.log, (std::vector<std::string>{"Use_AOE@1", "AoeEnd@2"}));
}

TEST(Animator, DisabledAnimatorHoldsItsPlaceUntilEnabled) {
    AnimWorld w;
    Animator* a = w.MakeFighter(FighterController());
    a->SetTrigger("AoeAttack");
    w.Step();
    a->SetEnabled(false);
    EXPECT_EQ(w.animation->size(), 0u);
    w.Step(5);
    EXPECT_EQ(a->currentStateName(), "aoe");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    a->SetEnabled(true);
    w.Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"Use_AOE@7"}));
}

TEST(Animator, EventThatHidesTheObjectEndsTheFrameAndTheRestComeOnceLater) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"pop", {"pop", 1.0f, false, {{0.125f, "Hide"}, {0.25f, "Later"}}}}};
    AnimWorld w;
    Animator* a = w.MakeFighter(c);
    w.Step(2);   // frame 1 reaches Hide; frame 2 does not run (inactive)
    EXPECT_EQ(w.log, (std::vector<std::string>{"Hide@1"}));
    EXPECT_FALSE(a->gameObject().activeSelf());
    a->gameObject().SetActive(true);
    w.Step(3);
    EXPECT_EQ(w.log, (std::vector<std::string>{"Hide@1", "Later@3"}));
}

TEST(Animator, TrackScalesAPanelIn) {
    auto c = std::make_shared<AnimatorController>();
    AnimationCurve3 grow{"panel", AnimatedProperty::LocalScale, {{0.0f, Vector3()}, {0.5f, Vector3::one()}}};
    c->states = {{"hidden", {"hidden", 1.0f, true}}, {"show", {"show", 0.5f, false, {}, {grow}}, 1.0f, "shown"},
                 {"shown", {"shown", 1.0f, true}}};
    AnimWorld w;
    Animator* a = w.MakeFighter(c);
    GameObject* panel = w.t.scene().CreateObject("panel", &a->transform());
    panel->transform().SetLocalScale(Vector3());
    a->Play("show");
    w.Step();
    EXPECT_EQ(panel->transform().localScale(), Vector3(0.25f, 0.25f, 0.25f));   // 1/8 of a 1/2 s rise
    w.Step(3);
    // The clip ended exactly at this frame and handed over to "shown", which has no track:
    // the panel keeps the last key.
    EXPECT_EQ(a->currentStateName(), "shown");
    EXPECT_EQ(panel->transform().localScale(), Vector3::one());
}

TEST(Animator, WithoutControllerKeepsParametersAndHasNoState) {
    AnimWorld w;
    Animator* a = w.MakeFighter(nullptr);
    a->SetBool("Move", true);
    a->SetInteger("Walk", 1);
    a->Play("anything");
    w.Step();
    EXPECT_TRUE(a->GetBool("Move"));
    EXPECT_EQ(a->GetInteger("Walk"), 1);
    EXPECT_EQ(a->currentStateName(), "");
}

TEST(Animator, ControllerGivenLaterStartsFromItsDefaultsAndKeepsMatchingValues) {
    AnimWorld w;
    Animator* a = w.MakeFighter(nullptr);
    a->SetBool("Okolo", false);
    a->controller = FighterController();
    EXPECT_EQ(a->currentStateName(), "idle");
    EXPECT_FALSE(a->GetBool("Okolo"));   // same name and type: kept over the default true
}

TEST(Animator, SystemMadeLaterTakesInEnabledAnimators) {
    TestEngine t;
    GameObject* g = t.scene().CreateObject("late");
    Animator* a = g->AddComponent<Animator>();
    a->controller = FighterController();
    auto* system = t.engine().AddSystem(std::make_unique<AnimationSystem>());
    EXPECT_EQ(system->size(), 1u);
    a->SetTrigger("AoeAttack");
    t.Step(1, kFrame);
    EXPECT_EQ(a->currentStateName(), "aoe");
}

}  // namespace
