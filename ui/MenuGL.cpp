// MenuGL.cpp -- the menu's operations and its new-game sequence.
#include "ui/MenuGL.h"

#include "audio/SoundVolumes.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Cursor.h"
#include "platform/services/Debug.h"
#include "platform/store/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"

namespace {

const char* const kWorldScene = "models";
// Our choice of host: the store whose details pages take "id" and "hl".
const char* const kStoreDetails = "https://play.google.com/store/apps/details?id=";

void Show(GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

}  // namespace

void MenuGL::Awake() {
    Application::targetFrameRate = kTargetFrameRate;
    // The world scene may have been left while paused, with the cursor hidden and locked: the menu
    // runs at normal speed and takes the pointer.
    Time::timeScale = 1.0f;
    Cursor::visible = true;
    Cursor::lockState = CursorLockMode::None;
    // Until the size is changed in this visit to the menu, StartNewGame ignores a "StartSize" left
    // from an earlier game and takes the first size.
    value_is_change = false;
    if (load && !HasSavedWorld()) load->interactable = false;
    if (Settings::GetInt("Rate") == 1) Show(ratee.get(), false);
}

// Only hides the two menu objects; the world scene is loaded by StartNewGame or LoadGame.
void MenuGL::StartGame() {
    Show(sart.get(), false);
    Show(ratee.get(), false);
}

void MenuGL::OpenWarning() { Show(warning_panel.get(), true); }

void MenuGL::CloseWarning() { Show(warning_panel.get(), false); }

void MenuGL::Open(GameObject* panel) { Show(panel, true); }

void MenuGL::Close(GameObject* panel) { Show(panel, false); }

void MenuGL::ChangeWorldSize() {
    value_is_change = true;
    if (!size_world) return;
    const int index = size_world->value();
    // The guard matches the three entries of kWorldSizes; an index outside them leaves the stored
    // size as it was.
    if (index >= 0 && index < 3) Settings::SetInt("StartSize", kWorldSizes[index]);
    Debug::Log(std::to_string(index));
}

// The order matters: size and rate are read before the wipe that deletes them, and the load button
// is checked after it, when the old world is gone. The scene is loaded last, once the settings it
// starts from are in place.
void MenuGL::StartNewGame() {
    if (!value_is_change) Settings::SetInt("StartSize", kWorldSizes[0]);
    vremennii_size = Settings::GetInt("StartSize");
    const int rate = Settings::GetInt("Rate");
    WipeSaveKeeping(vremennii_size, rate);
    if (load && !HasSavedWorld()) load->interactable = false;
    SceneManager::Current().LoadScene(kWorldScene);
}

// Loads the same scene as a new game; the only difference made here is that the settings are left
// unwiped.
void MenuGL::LoadGame() { SceneManager::Current().LoadScene(kWorldScene); }

void MenuGL::Rate() {
    Show(warning_panel.get(), false);
    Show(ratee.get(), false);
    // Awake reads this to keep the rating object hidden on later visits, and WipeSaveKeeping
    // carries it through a new game.
    Settings::SetInt("Rate", 1);
    Application::OpenURL(RatingLink(Bundle_Id));
}

std::string MenuGL::RatingLink(const std::string& bundleId) { return kStoreDetails + bundleId + "&hl=ru"; }

// A size below the first or above the third entry falls back to the first. DeleteAll drops every
// other setting too, including "PlayerFar", so the view distance returns to its default in the
// next world. The volumes survive only because they are taken out before the wipe and put back
// after it.
void MenuGL::WipeSaveKeeping(int startSize, int rate) {
    if (startSize < kWorldSizes[0] || startSize > kWorldSizes[2]) startSize = kWorldSizes[0];
    const SoundVolumes::Kept volumes = SoundVolumes::Keep();
    Settings::DeleteAll();
    Settings::SetInt("StartSize", startSize);
    Settings::SetInt("Rate", rate);
    SoundVolumes::Restore(volumes);
}

// The "Trees" entry alone decides whether a world counts as saved, so saving code must leave it
// non-empty for the load button to stay usable.
bool MenuGL::HasSavedWorld() { return !Settings::GetString("Trees").empty(); }
