// GUIManager.h -- pause and resume (Escape, pause button), the view-distance slider and "PlayerFar".
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Camera;
class GameObject;
class Slider;

// One per world scene. The pause state is the engine's time scale: 1 playing, 0 paused. The
// messages "OnPause"/"OnResume" go to every component of the manager's own object (itself,
// GameGUI, PauseGUI); the pause panel and the touch-controls panel are shown in opposition.
class GUIManager : public Component {
public:
    // What the manager asks of the bag. The scene fills it once the bag exists; while unset the
    // call is skipped.
    struct BagHooks {
        std::function<void(bool)> Pause;   // Bag.Pause(paused)
    };

    // View distance in world units when none is stored yet.
    static constexpr int kDefaultPlayerFar = 80;

    Ref<GameObject> panel_pause;
    Ref<GameObject> Cf2_panel;
    // View distance; the scene binds its value change to OnValue_Change.
    Ref<Slider> slider;
    // The player camera whose far clipping distance the slider sets.
    Ref<Camera> player_cam;
    BagHooks bag;

    GUIManager();

    void Awake() override;
    void Update() override;

    // The manager of the running scene, found by type on the first request after the cached
    // one went away; null when there is none.
    static GUIManager* guimanager();
    // Time scale 0 or less.
    static bool IsPause();
    static bool IsPlaying();

    // Slider handler: camera far distance and "PlayerFar" take the slider's value.
    void OnValue_Change();
    // Toggle pause from a button; like Escape they tell the bag.
    void PauseButton();
    void On_Save_Restart();
    // Message receivers: cursor, lock and time scale.
    void OnResume();
    void OnPause();

private:
    void TogglePanels();

    static inline Ref<GUIManager> _guiManager;
};
