// ScriptedClickTest.cpp -- script steps that click interface controls by object name and set the device clock.
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/services/DeviceClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/store/LogCapture.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

// Builds on UiFixture, whose engine and scene exist before these members initialise. The order
// here matters: the script source is added through the input pointer set just above it. Each
// unique_ptr is handed to the engine or input system, so the raw pointers only borrow.
struct ScriptedScene : UiFixture {
    InputSystem* input = t.engine().AddSystem(std::make_unique<InputSystem>());
    ScriptInputSource* script = input->AddSource(std::make_unique<ScriptInputSource>());
    UISystem* sys = t.engine().AddSystem(std::make_unique<UISystem>());
    GameObject* canvas = MakeCanvas();

    // The listener keeps the pointer itself, so the counter must outlive any click on the button.
    Button* MakeButton(const std::string& name, const Rect& at, int* clicks) {
        GameObject* g = MakeImage(canvas, at, name);
        Button* b = g->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

}  // namespace

TEST(ScriptedClick, ClicksTheShownInteractableControlOfThatNameOnce) {
    ScriptedScene s;
    LogCapture log;
    int hidden = 0, locked = 0, shown = 0, other = 0;
    // Three objects share the name; only the last is shown and interactable.
    s.MakeButton("Buy Button", Rect(0, 0, 50, 50), &hidden)->gameObject().SetActive(false);
    s.MakeButton("Buy Button", Rect(60, 0, 50, 50), &locked)->interactable = false;
    s.MakeButton("Buy Button", Rect(120, 0, 50, 50), &shown);
    s.MakeButton("Other Button", Rect(180, 0, 50, 50), &other);
    std::string error;
    ASSERT_TRUE(s.script->LoadText("at 0.02 click Buy Button\nat 0.05 click Nothing Here\n", &error)) << error;
    // Ten frames pass both 0.02 and 0.05, so the good click and the failing one have each run
    // before the checks.
    s.t.Step(10);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(locked, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(other, 0);
    // A name with no shown control is reported, so that a script's mistake is not silent.
    ASSERT_EQ(log.warnings, 1);
    // The single warning must quote the missing name, which also shows that skipping the hidden
    // and locked namesakes logged nothing.
    EXPECT_NE(log.lines.back().find("\"Nothing Here\""), std::string::npos);
}

TEST(ScriptedClick, ClickFlipsAToggle) {
    ScriptedScene s;
    Toggle* toggle = s.MakeImage(s.canvas, Rect(0, 0, 50, 50), "Auto Jump")->AddComponent<Toggle>();
    // A new toggle starts on, so it is turned off first and the click has to bring it back on.
    toggle->SetIsOnWithoutNotify(false);
    ASSERT_TRUE(s.script->LoadText("at 0.02 click Auto Jump\n"));
    s.t.Step(5);
    EXPECT_TRUE(toggle->isOn());
}

TEST(ScriptedClick, ClockStepSetsTheDeviceClockFromItsFrameOn) {
    ScriptedScene s;
    DeviceClock::SetFixed({1, 0, 0});
    ASSERT_TRUE(s.script->LoadText("at 0.05 clock 17 23 59\n"));
    s.t.Step(3);
    // Three frames stop short of 0.05, so the fixed reading still stands; five more carry the
    // script past it.
    EXPECT_EQ(DeviceClock::Now(), (ClockReading{1, 0, 0}));
    s.t.Step(5);
    EXPECT_EQ(DeviceClock::Now(), (ClockReading{17, 23, 59}));
    // The clock is static state shared by the whole process, so a fixed reading left here would
    // leak into later tests.
    DeviceClock::UseSystemClock();
}
