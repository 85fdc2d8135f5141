// PauseVolumes.h -- the pause panel's sound part: master, effects and music sliders.
#pragma once

class GameObject;
class Slider;
class Text;

// Built beside the pause panel (a child of it, so it shows and hides with it). Each slider runs
// 0 to 100 per cent; a change is stored at once and heard at once (SoundVolumes::Set); the
// sliders start at the stored volumes.
struct PauseVolumes {
    GameObject* panel = nullptr;
    Slider* master = nullptr;
    Slider* effects = nullptr;
    Slider* music = nullptr;
    Text* masterValue = nullptr;
    Text* effectsValue = nullptr;
    Text* musicValue = nullptr;

    static PauseVolumes Build(GameObject& pausePanel);
};
