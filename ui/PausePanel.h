// PausePanel.h -- the pause panel's widgets: view-distance slider, resume, save, menu, new world.
#pragma once

#include <string>

#include "ui/PauseVolumes.h"

class Button;
class GameObject;
class GUIManager;
class Slider;
class Text;

// Built by the world scene under its HUD canvas. The panel starts hidden; the manager shows it
// while paused. The save, menu and new-world buttons belong to the builder (Save_butt, menuSave,
// New_World_button): the scene binds their onClick once the builder exists.
struct PausePanel {
    // View distance the slider offers, world units. The minimum stays above 0: a far plane of 0
    // draws nothing, and a stored 0 reads as unset.
    static constexpr float kMinViewDistance = 20.0f;
    static constexpr float kMaxViewDistance = 200.0f;

    GameObject* panel = nullptr;
    Slider* slider = nullptr;
    Text* distance = nullptr;   // the slider's value, beside it
    Button* resume = nullptr;
    Button* save = nullptr;
    Button* menu = nullptr;
    Button* newWorld = nullptr;
    PauseVolumes sound;   // the volume sliders, beside the panel

    // Builds the panel under `canvas` (an object with a Canvas), gives the panel and the slider to
    // `manager`, binds the slider to manager.OnValue_Change and the resume button to
    // manager.PauseButton. Call before the manager wakes, so that it finds its slider.
    static PausePanel Build(GameObject& canvas, GUIManager& manager);
};
