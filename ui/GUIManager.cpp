// GUIManager.cpp -- pause toggling, view distance at start and on change.
#include "ui/GUIManager.h"

#include "platform/audio/Audio.h"
#include "audio/GameSound.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/store/Settings.h"
#include "platform/ui/Slider.h"

namespace {

// Read by Awake and written by both Awake and OnValue_Change, so all of them must use the same
// key.
const char* const kPlayerFarKey = "PlayerFar";

void Show(const Ref<GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

}  // namespace

// Receivers are bound by name before Awake runs, because Awake already sends "OnResume" to itself.
GUIManager::GUIManager() {
    RegisterMessage("OnResume", [this] { OnResume(); });
    RegisterMessage("OnPause", [this] { OnPause(); });
}

void GUIManager::Awake() {
    const int stored = Settings::GetInt(kPlayerFarKey);
    // A stored 0 or less would draw nothing (and 0 reads as unset): such a value is replaced too.
    if (stored > 0) {
        // The slider's limits clamp the stored value; the camera takes what the slider kept.
        if (slider) {
            slider->SetValue(static_cast<float>(stored));
            if (player_cam) player_cam->farClipPlane = slider->value();
        }
    } else {
        Settings::SetInt(kPlayerFarKey, kDefaultPlayerFar);
        if (slider) slider->SetValue(static_cast<float>(kDefaultPlayerFar));
    }
    // Time scale, audio pause and cursor are global and may still be in the paused state from an
    // earlier scene. Sending the message instead of calling OnResume also reaches the other
    // components of this object.
    SendMessage("OnResume");
    Cursor::visible = false;
}

void GUIManager::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Chosen once, before the message: OnResume and OnPause change the time scale that IsPause
        // reads.
        if (IsPause()) {
            GameSound::Ui(Sfx::PanelClose);
            SendMessage("OnResume");
            Show(panel_pause, false);
            if (bag.Pause) bag.Pause(false);
            Show(Cf2_panel, true);
        } else {
            GameSound::Ui(Sfx::PanelOpen);
            SendMessage("OnPause");
            Show(panel_pause, true);
            Show(Cf2_panel, false);
            if (bag.Pause) bag.Pause(true);
        }
    }
    // Applied again in each frame while the cursor is hidden, so a lock lost elsewhere comes back.
    // A visible cursor is left alone, which lets the inventory window keep its pointer free.
    if (!Cursor::visible) Cursor::lockState = CursorLockMode::Locked;
}

// The cache is static and outlives a scene. Once the cached manager is gone the reference tests as
// empty, and the next call searches again.
GUIManager* GUIManager::guimanager() {
    if (!_guiManager && Scene::HasCurrent()) _guiManager = Scene::Current().FindObjectOfType<GUIManager>();
    return _guiManager.get();
}

bool GUIManager::IsPause() { return Time::timeScale <= 0.0f; }

bool GUIManager::IsPlaying() { return !IsPause(); }

// The camera takes the exact value while the setting drops the fraction: 80.7 is drawn as 80.7 but
// stored as 80. A value below 1 is stored as 0, which Awake later replaces with the default.
void GUIManager::OnValue_Change() {
    if (!slider) return;
    if (player_cam) player_cam->farClipPlane = slider->value();
    Settings::SetInt(kPlayerFarKey, static_cast<int>(slider->value()));
}

void GUIManager::PauseButton() { TogglePanels(); }

void GUIManager::On_Save_Restart() { TogglePanels(); }

void GUIManager::OnResume() {
    Cursor::visible = false;
    Cursor::lockState = CursorLockMode::Locked;
    Time::timeScale = 1.0f;
    Audio::SetPaused(false);
}

// Whatever is set here has its counterpart in OnResume; a setting added to one needs its reverse
// in the other, or it would outlast the pause.
void GUIManager::OnPause() {
    Cursor::visible = true;
    Cursor::lockState = CursorLockMode::None;
    Time::timeScale = 0.0f;
    Audio::SetPaused(true);
}

void GUIManager::TogglePanels() {
    // Kept in a local because the message flips the state. From time scale 1 it is false:
    // "OnPause" goes out, the pause panel is shown, the touch panel is hidden and the bag is told
    // true.
    const bool paused = IsPause();
    GameSound::Ui(paused ? Sfx::PanelClose : Sfx::PanelOpen);
    SendMessage(paused ? "OnResume" : "OnPause");
    Show(panel_pause, !paused);
    Show(Cf2_panel, paused);
    // Every way to pause tells the bag, so that its energy catch-up never uses stale times.
    if (bag.Pause) bag.Pause(!paused);
}
