// PauseVolumes.cpp -- the sound panel's layout in canvas units (1920 x 1080 reference), right of
// the pause panel.
#include "ui/PauseVolumes.h"

#include <cmath>
#include <string>

#include "audio/SoundVolumes.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/WidgetBuild.h"

namespace {

// Lays out three volume rows, each a caption above a slider with its value beside it, and ties
// every slider to one VolumeKind. Sliders work in per cent while SoundVolumes works in fractions,
// so MakeRow multiplies by 100 when it reads a volume and its listener divides by 100 when it
// writes one. Build makes the panel, has MakeRow fill it, and copies the resulting pointers into
// the named fields.
const Vector2 kCentre(0.5f, 0.5f);
constexpr int kFont = 32;

// Rounded to the nearest whole number: 54.6 gives "55 %".
std::string Percent(float value) { return std::to_string(static_cast<int>(std::lround(value))) + " %"; }

struct Row {
    Slider* slider;
    Text* value;
};

// `y` is the centre of the track. The caption's centre is 45 higher, so its lower edge is at y +
// 25 and clears the track's upper edge at y + 18. Across, the track runs from -210 to 90 and the
// value from 115 to 235, inside the panel's half width of 260.
Row MakeRow(GameObject& panel, const std::string& label, VolumeKind kind, float y) {
    GameObject* caption = WidgetBuild::MakeWidget(panel, label + " Label", kCentre, Vector2(0.0f, y + 45.0f),
                                                  Vector2(400.0f, 40.0f));
    WidgetBuild::MakeText(*caption, label, kFont, Color::white());
    GameObject* track = WidgetBuild::MakeWidget(panel, label + " Volume", kCentre, Vector2(-60.0f, y),
                                                Vector2(300.0f, 36.0f));
    track->AddComponent<Image>()->color = Color(0.6f, 0.6f, 0.6f, 1.0f);
    Slider* s = track->AddComponent<Slider>();
    s->SetMinValue(0.0f);
    s->SetMaxValue(100.0f);
    s->SetWholeNumbers(true);
    // A stored 0.35 becomes 35, which is why the 0 to 100 range is set first. The value is set
    // silently, since showing a stored volume is not a change to store again.
    s->SetValueWithoutNotify(SoundVolumes::Get(kind) * 100.0f);
    GameObject* shown = WidgetBuild::MakeWidget(panel, label + " Volume Value", kCentre, Vector2(175.0f, y),
                                                Vector2(120.0f, 40.0f));
    Text* value = WidgetBuild::MakeText(*shown, Percent(s->value()), kFont, Color::white());
    // `kind` and the text handle are captured by value because the listener outlives this call.
    // The volume is set before the text is tested, so it changes even without a text to update.
    s->onValueChanged.AddListener([kind, text = Ref<Text>(value)](float v) {
        SoundVolumes::Set(kind, v / 100.0f);
        if (text) text->text = Percent(v);
    });
    return Row{s, value};
}

}  // namespace

// The left edge is at 620 - 260 = 360, 40 units right of the pause panel's edge at 320, and the
// foot is at -100 - 250 = -350, the same as the pause panel's. Resizing either panel means working
// these out again.
PauseVolumes PauseVolumes::Build(GameObject& pausePanel) {
    PauseVolumes p;
    // The pause panel is 640 x 700 and centred: this one sits right of it with a small gap, its
    // foot level with the pause panel's and its top below the minimap in the top-right corner.
    p.panel = WidgetBuild::MakeWidget(pausePanel, "Sound Panel", kCentre, Vector2(620.0f, -100.0f), Vector2(520.0f, 500.0f));
    p.panel->AddComponent<Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    GameObject* title = WidgetBuild::MakeWidget(*p.panel, "Sound Title", kCentre, Vector2(0.0f, 200.0f),
                                                Vector2(480.0f, 60.0f));
    WidgetBuild::MakeText(*title, "Sound", 44, Color::white());
    // Rows are 125 apart; the last track's foot is at -188, above the panel's at -250.
    const Row master = MakeRow(*p.panel, "Master", VolumeKind::Master, 80.0f);
    const Row effects = MakeRow(*p.panel, "Effects", VolumeKind::Effects, -45.0f);
    const Row music = MakeRow(*p.panel, "Music", VolumeKind::Music, -170.0f);
    p.master = master.slider;
    p.masterValue = master.value;
    p.effects = effects.slider;
    p.effectsValue = effects.value;
    p.music = music.slider;
    p.musicValue = music.value;
    return p;
}
