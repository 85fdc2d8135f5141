// HudFixture.h -- a world-scene HUD under test: scripted input, the UI system, an in-memory store.
#pragma once

#include <memory>
#include <string>

#include "worldgen/HudState.h"
#include "platform/core/Core.h"
#include "platform/input/Cursor.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/services/Screen.h"
#include "platform/store/ScopedSettings.h"
#include "platform/ui/GuiFrame.h"
#include "platform/ui/UISystem.h"
#include "tests/support/TestEngine.h"
#include "ui/GameGUI.h"

// The game-wide statics the HUD writes (cursor, crosshair flag) start from the engine's defaults
// in every test and are put back afterwards; the engine itself resets the clock and time scale.
class HudFixture {
public:
    HudFixture() { ResetStatics(); }
    ~HudFixture() { ResetStatics(); }

    // Steps `frames` frames.
    void Step(int frames = 1) { t.Step(frames); }
    // Presses and releases `key` within the next frame, then steps that frame.
    void Tap(KeyCode key) {
        script->Key(NextFrameTime(), key);
        Step();
    }
    // A press and release of mouse button 0 at GUI pixel `gui` (origin top-left, y down) within the
    // next frame, then steps that frame.
    void ClickGui(Vector2 gui) {
        const float at = NextFrameTime();
        script->MoveMouse(at, Vector2(gui.x, static_cast<float>(Screen::height) - gui.y));
        script->Mouse(at, 0, ScriptedInputAction::MouseClick);
        Step();
    }
    // What the GUI pass of the last frame drew.
    const GuiFrame& gui() const { return ui->lastGuiFrame(); }

    // Declared first, so that the store outlives the scene that writes to it.
    ScopedSettings settings;
    TestEngine t;
    InputSystem* input = t.engine().AddSystem(std::make_unique<InputSystem>());
    ScriptInputSource* script = input->AddSource(std::make_unique<ScriptInputSource>());
    UISystem* ui = t.engine().AddSystem(std::make_unique<UISystem>());

private:
    // Half a frame ahead: reached by the next frame's clock, not by this one's.
    float NextFrameTime() const {
        return Time::unscaledTime + static_cast<float>(TestEngine::kFrame) * 0.5f;
    }
    static void ResetStatics() {
        Cursor::visible = true;
        Cursor::lockState = CursorLockMode::None;
        HudState::GameGUI_off_on = false;
        Screen::ResetToHeadless();
    }
};
