// PausePanel.cpp -- the pause panel's layout in canvas units (1920 x 1080 reference).
#include "ui/PausePanel.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/GUIManager.h"
#include "ui/WidgetBuild.h"

namespace {

// Builds the pause panel in one pass as a tree of widget objects and leaves its later behaviour to
// listeners. The panel object comes first, because every other widget, the sound part included, is
// parented to it. Slider changes then go two ways, to the manager and to the distance text, while
// a resume click goes to the manager alone. The panel is hidden only once everything is in place.
const Vector2 kCentre(0.5f, 0.5f);
const Vector2 kButtonSize(480.0f, 72.0f);
constexpr int kButtonFont = 32;

GameObject* MakeWidget(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    return WidgetBuild::MakeWidget(parent, name, kCentre, position, size);
}

Button* MakeButton(GameObject& panel, const std::string& label, float y) {
    return WidgetBuild::MakeButton(panel, label, Vector2(0.0f, y), kButtonSize, kButtonFont);
}

// Rounds to the nearest whole number where a plain cast would cut off: 59.6 gives "60", not "59".
std::string ViewDistanceText(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

}  // namespace

PausePanel PausePanel::Build(GameObject& canvas, GUIManager& manager) {
    PausePanel p;
    p.panel = MakeWidget(canvas, "Pause Panel", Vector2::zero(), Vector2(640.0f, 700.0f));
    p.panel->AddComponent<Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.6f);

    GameObject* title = MakeWidget(*p.panel, "Title", Vector2(0.0f, 300.0f), Vector2(600.0f, 60.0f));
    WidgetBuild::MakeText(*title, "Pause", 44, Color::white());

    GameObject* caption = MakeWidget(*p.panel, "View Distance Label", Vector2(0.0f, 220.0f), Vector2(480.0f, 40.0f));
    WidgetBuild::MakeText(*caption, "View distance", kButtonFont, Color::white());

    GameObject* track = MakeWidget(*p.panel, "View Distance", Vector2(0.0f, 170.0f), Vector2(480.0f, 36.0f));
    track->AddComponent<Image>()->color = Color(0.6f, 0.6f, 0.6f, 1.0f);
    p.slider = track->AddComponent<Slider>();
    p.slider->SetMinValue(kMinViewDistance);
    p.slider->SetMaxValue(kMaxViewDistance);
    p.slider->SetWholeNumbers(true);
    // The distance in world units, right of the track, following every change of the slider.
    GameObject* shown = MakeWidget(*p.panel, "View Distance Value", Vector2(280.0f, 170.0f), Vector2(80.0f, 40.0f));
    // The track ends at x = 240 (half of 480), and this 80-wide text centred at 280 runs from 240
    // to 320, exactly the panel's right edge. A wider text or track needs a wider panel.
    p.distance = WidgetBuild::MakeText(*shown, ViewDistanceText(p.slider->value()), kButtonFont, Color::white());

    // The four buttons sit 90 apart and are 72 high, which leaves 18 units between neighbours.
    p.resume = MakeButton(*p.panel, "Resume", 70.0f);
    p.save = MakeButton(*p.panel, "Save", -20.0f);
    p.menu = MakeButton(*p.panel, "Menu", -110.0f);
    p.newWorld = MakeButton(*p.panel, "New world", -200.0f);

    GUIManager* m = &manager;
    // Added after the range is set, so the setup above cannot reach the manager. The Ref is tested
    // at each change instead of relying on the manager still being there.
    p.slider->onValueChanged.AddListener([ref = Ref<GUIManager>(m)](float) {
        if (ref) ref->OnValue_Change();
    });
    // A listener of its own, so the text follows the slider even when the manager is gone.
    p.slider->onValueChanged.AddListener([text = Ref<Text>(p.distance)](float value) {
        if (text) text->text = ViewDistanceText(value);
    });
    p.resume->onClick.AddListener([ref = Ref<GUIManager>(m)] {
        if (ref) ref->PauseButton();
    });
    p.sound = PauseVolumes::Build(*p.panel);
    manager.panel_pause = p.panel;
    manager.slider = p.slider;
    p.panel->SetActive(false);
    return p;
}
