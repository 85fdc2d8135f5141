// SaveNotice.h -- tells the player once, on screen, that a stored text could not be read, the save cannot be written, or how to choose a block.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"

class GameObject;
class Text;

// Takes the pending notice of UnreadableSave (the keys set aside while the scene's objects were
// created or later), once per store that the save is read-only, and the builder's hint (a
// placement with no block chosen), and shows it in `label` for `showSeconds` of real time, so that a pause does
// not keep it up forever; each notice is taken, and so shown, once.
class SaveNotice : public Component {
public:
    // Our choice: long enough to read a sentence naming two or three keys.
    static constexpr float kShowSeconds = 8.0f;

    // Shown while a notice is up; holds `label`.
    Ref<GameObject> panel;
    Ref<Text> label;
    float showSeconds = kShowSeconds;

    void Awake() override;
    void Update() override;

    // The read-only line for the installed store the first time it is asked for; "" after, or
    // when the store is written.
    static std::string TakeReadOnlyNotice();

private:
    Routine HideLater();

    Coroutine hide_;
};
