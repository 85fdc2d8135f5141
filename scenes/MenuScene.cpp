// MenuScene.cpp -- the menu's widgets, their layout and their bindings.
#include "scenes/MenuScene.h"

#include <string>

#include "platform/core/Core.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/MusicDirector.h"
#include "scenes/SkinAssets.h"
#include "scenes/SkinPreview.h"
#include "ui/MenuFocus.h"
#include "ui/MenuGL.h"
#include "ui/MenuTest.h"
#include "ui/PersChoose.h"
#include "ui/WidgetBuild.h"

namespace {

using WidgetBuild::MakeButton;
using WidgetBuild::MakeText;
using WidgetBuild::MakeWidget;

// An anchor as a fraction of the parent. With it, positions are offsets from the parent's middle
// and a larger y is higher up.
const Vector2 kCentre(0.5f, 0.5f);
// Rows in the main panel are 100 units apart (310, 210, 110, 10), so a height of 84 leaves 16
// between neighbours.
const Vector2 kButtonSize(560.0f, 84.0f);
constexpr int kFont = 36;
const Color kPanelColor(0.08f, 0.11f, 0.16f, 0.92f);
const Color kLight = Color::white();
// Editor data: the application's store identifier.
const char* const kBundleId = "org.blockwild.game";

GameObject* MakePanel(GameObject& parent, const std::string& name, Vector2 size, Color color) {
    GameObject* g = MakeWidget(parent, name, kCentre, Vector2::zero(), size);
    g->AddComponent<Image>()->color = color;
    return g;
}

// Runs `op` on the menu while it exists (a click after the scene ended does nothing).
template <class C, class F>
void Bind(Button& button, C* component, F op) {
    // The handle guards only the component. `op` is copied into the listener, so any other object
    // it uses must be captured with a handle of its own.
    button.onClick.AddListener([ref = Ref<C>(component), op] {
        if (ref) op(*ref);
    });
}

Dropdown* MakeDropdown(GameObject& parent, Vector2 position) {
    GameObject* g = MakeWidget(parent, "World Size", kCentre, position, kButtonSize);
    g->AddComponent<Image>()->color = Color(0.80f, 0.88f, 0.96f, 1.0f);
    Dropdown* d = g->AddComponent<Dropdown>();
    // The order matters: a dropdown's value is the index of its option, here 0, 1 or 2 from small
    // to large.
    d->options = {"Small world", "Medium world", "Large world"};
    d->captionText = MakeText(*g, "", kFont, Color(0.10f, 0.12f, 0.18f, 1.0f));
    // Comes after the options and the caption are set, since it writes the current option's text
    // into that caption.
    d->RefreshShownValue();
    return d;
}

// The row is only a holder: the Toggle sits on the small box inside it, and box and caption are
// both placed from the row's left edge. The label also names the objects, so "Shadows" gives
// "Shadows Row" and "Shadows Toggle".
Toggle* MakeToggle(GameObject& parent, const std::string& label, Vector2 position) {
    GameObject* row = MakeWidget(parent, label + " Row", kCentre, position, kButtonSize);
    GameObject* box = MakeWidget(*row, label + " Toggle", Vector2(0.0f, 0.5f), Vector2(40.0f, 0.0f), Vector2(60.0f, 60.0f));
    box->AddComponent<Image>()->color = Color(0.93f, 0.93f, 0.93f, 1.0f);
    Toggle* t = box->AddComponent<Toggle>();
    GameObject* check = MakeWidget(*box, "Checkmark", kCentre, Vector2::zero(), Vector2(36.0f, 36.0f));
    Image* mark = check->AddComponent<Image>();
    mark->color = Color(0.25f, 0.65f, 0.30f, 1.0f);
    // The mark lies over the box, so it lets the pointer through to the Toggle beneath.
    mark->raycastTarget = false;
    // The toggle shows and hides this graphic as its state changes.
    t->graphic = mark;
    GameObject* caption = MakeWidget(*row, "Label", Vector2(0.0f, 0.5f), Vector2(190.0f, 0.0f), Vector2(220.0f, 60.0f));
    MakeText(*caption, label, kFont, kLight);
    return t;
}

// Six buttons showing their skins, and the preview of the player's material above them.
void BuildSkinChooser(GameObject& panel, PersChoose& chooser, float y) {
    GameObject* preview = MakeWidget(panel, "Skin Preview", kCentre, Vector2(0.0f, y + 120.0f), Vector2(140.0f, 140.0f));
    preview->AddComponent<Image>();
    // Takes the chooser's material as it is now, so `mat_pers` must be set before this function is
    // called.
    preview->AddComponent<SkinPreview>()->material = chooser.mat_pers;
    for (int i = 0; i < PersChoose::kSkinCount; ++i) {
        // Centres the row: 2.5 is half of six minus one, so x runs -240, -144, -48, 48, 144, 240.
        // The step of 96 leaves 12 between buttons 84 wide. Another skin count needs another
        // offset.
        const float x = (static_cast<float>(i) - 2.5f) * 96.0f;
        GameObject* g = MakeWidget(panel, "Skin " + std::to_string(i + 1) + " Button", kCentre, Vector2(x, y),
                                   Vector2(84.0f, 84.0f));
        // The chooser's textures must be filled already, with at least kSkinCount entries.
        g->AddComponent<Image>()->sprite = Sprite::Create(chooser.textures[i]);
        Button* b = g->AddComponent<Button>();
        // The index is captured by value, so each button keeps its own. Names count from one but
        // skins from zero: "Skin 1 Button" chooses skin 0.
        Bind(*b, &chooser, [i](PersChoose& c) { c.SkinChoose(i); });
    }
}

}  // namespace

// Creates the canvas and the menu object, then the panels from back to front, and last hands the
// widgets to the components. All of it stays between BeginBuild and EndBuild, so that no component
// wakes with a field still unset.
void BuildMenuScene(Scene& scene) {
    // These settings are static and outlive a scene, so the fog and sky colours set for the world
    // would otherwise carry over into the menu.
    RenderSettings::Reset();
    scene.BeginBuild();
    GameObject* canvas = WidgetBuild::MakeCanvas(scene, "Menu Canvas", 0);
    GameObject* backdrop = scene.CreateObject("Backdrop", &canvas->transform());
    backdrop->AddComponent<RectTransform>()->SetStretch();
    backdrop->AddComponent<Image>()->color = Color(0.30f, 0.52f, 0.78f, 1.0f);

    GameObject* menuObject = scene.CreateObject("Menu");
    MenuGL* menu = menuObject->AddComponent<MenuGL>();
    MenuTest* shadows = menuObject->AddComponent<MenuTest>();
    PersChoose* chooser = menuObject->AddComponent<PersChoose>();
    MenuFocus* focus = menuObject->AddComponent<MenuFocus>();
    menu->Bundle_Id = kBundleId;
    // The default is true, which would keep the music waiting for a world to load. It must be
    // false before the component wakes.
    menuObject->AddComponent<MusicDirector>()->inWorld = false;
    // Both fields must be set before BuildSkinChooser below, which reads them at once.
    chooser->textures = SkinAssets::Textures();
    chooser->mat_pers = SkinAssets::PlayerMaterial();

    // The menu itself.
    GameObject* main = MakePanel(*canvas, "Main Panel", Vector2(720.0f, 980.0f), kPanelColor);
    MakeText(*MakeWidget(*main, "Title", kCentre, Vector2(0.0f, 420.0f), Vector2(680.0f, 90.0f)), "Blockwild", 64, kLight);
    Button* cont = MakeButton(*main, "Continue", Vector2(0.0f, 310.0f), kButtonSize, kFont);
    Button* newGame = MakeButton(*main, "New game", Vector2(0.0f, 210.0f), kButtonSize, kFont);
    Dropdown* size = MakeDropdown(*main, Vector2(0.0f, 110.0f));
    Toggle* shadowToggle = MakeToggle(*main, "Shadows", Vector2(0.0f, 10.0f));
    MakeText(*MakeWidget(*main, "Skin Label", kCentre, Vector2(0.0f, -90.0f), Vector2(560.0f, 50.0f)), "Skin", kFont, kLight);
    // The skin buttons sit at y -370 and the preview 120 higher, at -250, under the "Skin" label
    // at -90.
    BuildSkinChooser(*main, *chooser, -370.0f);
    Bind(*cont, menu, [](MenuGL& m) { m.LoadGame(); });
    Bind(*newGame, menu, [](MenuGL& m) { m.OpenWarning(); });
    // Bind serves only buttons, so this listener guards its own handle. The new index is ignored
    // here: the menu gets the dropdown itself through `size_world` below.
    size->onValueChanged.AddListener([ref = Ref<MenuGL>(menu)](int) {
        if (ref) ref->ChangeWorldSize();
    });
    // The new state is not passed on; OnStart takes no argument.
    shadowToggle->onValueChanged.AddListener([ref = Ref<MenuTest>(shadows)](bool) {
        if (ref) ref->OnStart();
    });

    // The start panel over it, until Play.
    GameObject* start = MakePanel(*canvas, "Start Panel", Vector2(4000.0f, 4000.0f), Color(0.10f, 0.16f, 0.26f, 1.0f));
    MakeText(*MakeWidget(*start, "Title", kCentre, Vector2(0.0f, 220.0f), Vector2(900.0f, 140.0f)), "Blockwild", 110, kLight);
    Bind(*MakeButton(*start, "Play", Vector2(0.0f, 40.0f), kButtonSize, kFont), menu, [](MenuGL& m) { m.StartGame(); });

    // The rate panel, shown with the start panel until the player has rated.
    GameObject* rate = MakeWidget(*canvas, "Rate Panel", kCentre, Vector2(0.0f, -260.0f), Vector2(700.0f, 250.0f));
    rate->AddComponent<Image>()->color = Color(0.95f, 0.80f, 0.30f, 0.97f);
    MakeText(*MakeWidget(*rate, "Text", kCentre, Vector2(0.0f, 60.0f), Vector2(660.0f, 80.0f)), "Enjoying Blockwild? Rate it!",
             kFont, Color(0.15f, 0.10f, 0.05f, 1.0f));
    Bind(*MakeButton(*rate, "Rate", Vector2(-160.0f, -50.0f), Vector2(280.0f, 84.0f), kFont), menu,
         [](MenuGL& m) { m.Rate(); });
    // The panel has a handle of its own, because Bind checks only that the menu still exists.
    Bind(*MakeButton(*rate, "Not now", Vector2(160.0f, -50.0f), Vector2(280.0f, 84.0f), kFont), menu,
         [rate = Ref<GameObject>(rate)](MenuGL& m) { m.Close(rate.get()); });

    // The warning before a new game erases the save.
    GameObject* warning = MakePanel(*canvas, "Warning Panel", Vector2(820.0f, 420.0f), Color(0.45f, 0.10f, 0.10f, 0.97f));
    MakeText(*MakeWidget(*warning, "Text", kCentre, Vector2(0.0f, 100.0f), Vector2(780.0f, 160.0f)),
             "A new game erases your world, creatures and counters.", kFont, kLight);
    Bind(*MakeButton(*warning, "Start new game", Vector2(0.0f, -40.0f), kButtonSize, kFont), menu,
         [](MenuGL& m) { m.StartNewGame(); });
    Bind(*MakeButton(*warning, "Back", Vector2(0.0f, -140.0f), kButtonSize, kFont), menu,
         [](MenuGL& m) { m.CloseWarning(); });
    // The only panel hidden by the build; the start and rate panels are left active.
    warning->SetActive(false);

    // Created after every panel, so that the underline draws over whichever one is in front. It
    // ignores the pointer so as not to block a press.
    GameObject* marker = MakeWidget(*canvas, "Focus", kCentre, Vector2::zero(), Vector2(10.0f, 8.0f));
    Image* underline = marker->AddComponent<Image>();
    underline->color = Color(1.0f, 0.85f, 0.20f, 1.0f);
    underline->raycastTarget = false;

    menu->sart = start;
    menu->ratee = rate;
    menu->load = cont;
    menu->size_world = size;
    menu->warning_panel = warning;
    // Listed from front to back, the reverse of the creation order. A new panel belongs at the
    // place that matches how it is drawn.
    focus->panels = {warning, rate, start, main};
    focus->marker = marker;
    scene.EndBuild();
}
