// BagScreen.cpp -- the bag's HUD canvas, the bag screen's frame, tabs, counters and roster page.
#include "scenes/BagScreen.h"

#include <string>

#include "economy/Bag.h"
#include "economy/Boxes.h"
#include "economy/ShopScript.h"
#include "economy/EconomyCatalogue.h"
#include "economy/EnergyScript.h"
#include "economy/snaredex.h"
#include "platform/core/Core.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "player/CharacterInputController.h"
#include "scenes/BagPages.h"
#include "scenes/BagWidgets.h"
#include "scenes/EconomyArt.h"

using namespace BagWidgets;

namespace {

// Builds the bag's interface on four canvases: the HUD corner, the bag screen with its tabs and
// pages, the message panels and the tutorial hints. Build makes the Bag and EnergyScript
// components first, because the builders after them store their widgets in the fields of those
// two. Control comes back the other way through button handlers, which reach the bag or the tab
// component by a handle. Some widgets are found by child number, so the order in which children
// are created matters as much as their names.
const Color kDeadMarker(0.75f, 0.10f, 0.10f, 0.85f);
const Color kSlotColour(0.24f, 0.27f, 0.36f, 1.0f);

// A handler that reaches the bag through a handle, so that a click after it is gone does nothing.
template <class F> std::function<void()> OnBag(Bag& bag, F f) {
    // The function is held by value, so a lambda that captured a loop index keeps its own copy
    // after the loop has ended.
    return [b = Ref<Bag>(&bag), f] {
        if (b) f(*b);
    };
}

GameObject* MakeCanvas(Scene& scene, const std::string& name, int order) {
    GameObject* g = scene.CreateObject(name);
    g->AddComponent<Canvas>()->sortingOrder = order;
    return g;
}

// The always-shown corner of the HUD: the bag button with its gift dot, balls and energy.
void BuildHud(GameObject& canvas, Bag& bag, EnergyScript& energy, const EconomyArt& art) {
    // The HUD is pinned to the top left corner, so x counts to the right from it and the negative
    // y values count down.
    const Vector2 corner(0.0f, 1.0f);
    GameObject* open = Widget(canvas, "Bag Button", Vector2(120.0f, -60.0f), Vector2(200.0f, 80.0f), corner);
    open->AddComponent<Image>()->color = kButtonColour;
    open->AddComponent<Button>()->onClick.AddListener(OnBag(bag, [](Bag& b) { b.OnBag(); }));
    Caption(*open, "Bag", 34);
    // The dot is not hidden here, unlike the hints and dead markers; its state is set through
    // gift_notif.
    bag.gift_notif = &Box(*open, "Gift Notice", Vector2(90.0f, 30.0f), Vector2(28.0f, 28.0f), Color(0.9f, 0.15f, 0.15f, 1.0f))->gameObject();

    Image* balls = Widget(canvas, "Balls Icon", Vector2(50.0f, -140.0f), Vector2(56.0f, 56.0f), corner)->AddComponent<Image>();
    balls->sprite = art.Icon("Balls");
    bag.balls_in_cf2 = Widget(canvas, "Balls Count", Vector2(150.0f, -140.0f), Vector2(130.0f, 56.0f), corner)->AddComponent<Text>();
    Image* bolt = Widget(canvas, "Energy Icon", Vector2(50.0f, -205.0f), Vector2(56.0f, 56.0f), corner)->AddComponent<Image>();
    bolt->sprite = art.Icon("Energy");
    energy.text_enrgy = Widget(canvas, "Energy Count", Vector2(150.0f, -205.0f), Vector2(130.0f, 56.0f), corner)->AddComponent<Text>();
    // Both texts must have been stored by the lines above, since the loop uses the pointers
    // without a test.
    for (Text* t : {bag.balls_in_cf2.get(), energy.text_enrgy.get()}) {
        t->fontSize = 36;
        t->color = Color::white();
        t->alignment = TextAnchor::MiddleLeft;
        t->raycastTarget = false;
    }
}

// The counters row of the bag screen: icon and count for coins, balls, eggs and gifts (energy
// stays in the HUD corner, which the bag screen leaves uncovered).
void BuildCounters(GameObject& screen, Bag& bag, const EconomyArt& art) {
    struct Slot {
        const char* icon;
        Ref<Text>* text;
    };
    // Each slot points at the bag's own field, so the loop below can store the new label straight
    // into it.
    const Slot slots[] = {{"Coins", &bag.coins_in_shop}, {"Balls", &bag.balls_in_shop}, {"Eggs", &bag.text_egs_in_shop},
                          {"Gift", &bag.gift_text}};
    for (int i = 0; i < 4; ++i) {
        // The cells are 230 wide and 250 apart: i = 0 gives x = -375 and i = 3 gives 375, so the
        // row runs from -490 to 490 and stays inside the bag's square.
        const float x = -375.0f + 250.0f * static_cast<float>(i);
        GameObject* cell = &Box(screen, std::string(slots[i].icon) + " Counter", Vector2(x, 380.0f), Vector2(230.0f, 70.0f),
                               Color(0.0f, 0.0f, 0.0f, 0.35f))->gameObject();
        Image* icon = Widget(*cell, "Icon", Vector2(-75.0f, 0.0f), Vector2(56.0f, 56.0f))->AddComponent<Image>();
        icon->sprite = art.Icon(slots[i].icon);
        icon->raycastTarget = false;
        *slots[i].text = Label(*cell, "Count", "0", Vector2(30.0f, 0.0f), Vector2(150.0f, 60.0f), 34, Color::white(),
                               TextAnchor::MiddleLeft);
    }
}

// Nine creature buttons (3 x 3), the large portrait, class icon, stats with their "+" buttons,
// stat points, evolve / revive, select and summon, and the auto-jump toggle.
void BuildRosterPage(GameObject& page, Bag& bag) {
    for (int k = 0; k < Bag::kButtons; ++k) {
        // The remainder gives the column and the quotient the row: k = 5 is column 2, row 1, so x
        // = -430 + 320 = -110 and y = 230 - 160 = 70. Buttons 150 wide at steps of 160 leave 10
        // between them.
        const float x = -430.0f + 160.0f * static_cast<float>(k % 3);
        const float y = 230.0f - 160.0f * static_cast<float>(k / 3);
        GameObject* b = Widget(page, "Creature Button " + std::to_string(k), Vector2(x, y), Vector2(150.0f, 150.0f));
        b->AddComponent<Image>()->color = kSlotColour;
        // The index passed to OnButton_1 is also the button's place in buttons_array_bag, so the
        // two must stay in step.
        b->AddComponent<Button>()->onClick.AddListener(OnBag(bag, [k](Bag& bg) { bg.OnButton_1(k); }));
        // Child 0: the portrait; child 1: the dead marker.
        Widget(*b, "Portrait", Vector2::zero(), Vector2(128.0f, 128.0f))->AddComponent<Image>()->raycastTarget = false;
        // Created after the portrait to become child 1; a child added before either of them would
        // shift both numbers.
        GameObject* dead = Widget(*b, "Dead", Vector2(45.0f, 45.0f), Vector2(44.0f, 44.0f));
        Image* mark = dead->AddComponent<Image>();
        mark->color = kDeadMarker;
        mark->raycastTarget = false;
        Caption(*dead, "X", 30, Color::white());
        dead->SetActive(false);
        bag.buttons_array_bag[k] = b;
    }

    Image* full = Widget(page, "Large Portrait", Vector2(230.0f, 180.0f), Vector2(300.0f, 300.0f))->AddComponent<Image>();
    full->raycastTarget = false;
    bag.sprite_full_rost_tikkit = full;
    Image* cls = Widget(page, "Class Icon", Vector2(440.0f, 290.0f), Vector2(80.0f, 80.0f))->AddComponent<Image>();
    cls->raycastTarget = false;
    cls->gameObject().SetActive(false);   // shown with the first selection's icon
    bag.class_image = cls;

    // The names, bag.stats and the argument of StatsIncreaseButtons share one index: 0 is Speed, 1
    // is Attack and 2 is Health. Reordering this list alone would put the wrong label beside a
    // value.
    const char* names[3] = {"Speed", "Attack", "Health"};
    for (int i = 0; i < 3; ++i) {
        const float y = -20.0f - 80.0f * static_cast<float>(i);
        Label(page, std::string(names[i]) + " Label", names[i], Vector2(130.0f, y), Vector2(200.0f, 60.0f), 34,
              Color::white(), TextAnchor::MiddleLeft);
        bag.stats[i] = Label(page, std::string(names[i]) + " Value", "", Vector2(290.0f, y), Vector2(100.0f, 60.0f), 34);
        MakeButton(page, std::string(names[i]) + " Plus", "+", Vector2(400.0f, y), Vector2(70.0f, 60.0f),
                   OnBag(bag, [i](Bag& b) { b.StatsIncreaseButtons(i); }), 40);
    }
    Label(page, "Stat Points Label", "Stat points", Vector2(180.0f, -260.0f), Vector2(300.0f, 60.0f), 32, Color::white(),
          TextAnchor::MiddleLeft);
    bag.text_stats = Label(page, "Stat Points", "0", Vector2(400.0f, -260.0f), Vector2(120.0f, 60.0f), 34);

    // Evolve and revive share this holder, so hiding it hides both, while evolve_GM and res_GM let
    // them be switched one by one. At 225 wide around -120 and 120 they leave a gap of 15.
    GameObject* level = Widget(page, "Level Evolve", Vector2(255.0f, -350.0f), Vector2(470.0f, 80.0f));
    bag.Level_Evolve = level;
    bag.evolve_GM = &MakeButton(*level, "Evolve Button", "Evolve (3 eggs)", Vector2(-120.0f, 0.0f), Vector2(225.0f, 70.0f),
                                OnBag(bag, [](Bag& b) { b.On_UP_Button_0(); }), 26)->gameObject();
    bag.res_GM = &MakeButton(*level, "Revive Button", "Revive", Vector2(120.0f, 0.0f), Vector2(225.0f, 70.0f),
                             OnBag(bag, [](Bag& b) { b.on_ResButonInBagClick(); }), 26)->gameObject();

    bag.Select = MakeButton(page, "Select Button", "Select", Vector2(-400.0f, -260.0f), Vector2(200.0f, 80.0f),
                            OnBag(bag, [](Bag& b) { b.Select_Button(); }));
    // The label is empty on purpose of order: MakeButton would otherwise add a caption as child 0,
    // the place the portrait has to take.
    Button* summon = MakeButton(page, "Summon Button", "", Vector2(-160.0f, -260.0f), Vector2(240.0f, 80.0f),
                                OnBag(bag, [](Bag& b) { b.Summon(); }));
    bag.summon_button = summon;
    // Child 0 of the summon button: the chosen creature's portrait, hidden until one is chosen.
    GameObject* chosen = Widget(summon->gameObject(), "Summoned Portrait", Vector2(-80.0f, 0.0f), Vector2(64.0f, 64.0f));
    chosen->AddComponent<Image>()->raycastTarget = false;
    chosen->SetActive(false);
    // Added after the portrait, which thereby keeps child number 0.
    Label(summon->gameObject(), "Label", "Summon", Vector2(30.0f, 0.0f), Vector2(150.0f, 70.0f), 30, kTextDark);
    // This marker hangs under the portrait, so it stays unseen while the portrait is inactive,
    // whatever its own state.
    Image* adsSummon = Widget(*chosen, "Summoned Dead", Vector2(20.0f, 20.0f), Vector2(28.0f, 28.0f))->AddComponent<Image>();
    adsSummon->color = kDeadMarker;
    adsSummon->raycastTarget = false;
    adsSummon->gameObject().SetActive(false);
    bag.ads_summon = adsSummon;

    // The toggle draws as a box; its check mark is a child, and the label stands beside it. It
    // starts as the motor's flag stands.
    GameObject* jump = Widget(page, "Auto Jump", Vector2(-400.0f, -380.0f), Vector2(50.0f, 50.0f));
    Toggle* toggle = jump->AddComponent<Toggle>();
    Image* check = Box(*jump, "Check", Vector2::zero(), Vector2(30.0f, 30.0f), Color(0.30f, 0.70f, 0.35f, 1.0f));
    check->raycastTarget = false;
    toggle->graphic = check;
    // Set without notifying, so that showing the current flag does not count as a change made by
    // the player. The flag is read once, here; a later change made elsewhere does not reach the
    // toggle through this code.
    toggle->SetIsOnWithoutNotify(CharacterInputController::enable_autoJump);
    Label(page, "Auto Jump Label", "Auto jump", Vector2(-250.0f, -380.0f), Vector2(230.0f, 60.0f), 30, Color::white(),
          TextAnchor::MiddleLeft);
    // OnBag does not fit here, because its handler takes no argument and this one has to pass on
    // the new value.
    toggle->onValueChanged.AddListener([b = Ref<Bag>(&bag)](bool on) {
        if (b) b->OnValueChange(on);
    });
}

// Tutorial hints, each a line over the top of the screen; the bag and the player controller show them.
void BuildHints(Scene& scene, Bag& bag) {
    // A hint's position in this list is its number in bag.tutorials, so the order is part of the
    // contract with the code that shows them. The array has Bag::kHints entries: too many strings
    // do not compile, and too few would leave null pointers that Caption cannot turn into a
    // string.
    static const char* kHints[Bag::kHints] = {
        "Walk around the island to find wild creatures",
        "Come close to a creature to try to catch it",
        "Press the action button to catch it",
        "Swipe up to throw a ball",
        "Caught! Open the bag to see your creature",
        "Tap your creature's button",
        "Press Select to choose it",
        "Walk up to a trainer and press the action button to fight",
        "Press Summon to call your creature beside you",
    };
    // The hints share kPanelsOrder with the message panels, so they draw over the bag screen, but
    // sortingOrder does not settle which of the two lies on top.
    GameObject* canvas = MakeCanvas(scene, "Tutorial", BagScreen::kPanelsOrder);
    for (int h = 0; h < Bag::kHints; ++h) {
        // Along the bottom margin of the bag's square, where the bag screen shows nothing.
        GameObject* hint = &Box(*canvas, "Hint " + std::to_string(h), Vector2(0.0f, -490.0f), Vector2(1000.0f, 80.0f),
                                Color(0.05f, 0.35f, 0.55f, 0.9f))->gameObject();
        // Neither the strip nor its caption takes presses, so a control under a hint can still be
        // used.
        hint->GetComponent<Image>()->raycastTarget = false;
        Caption(*hint, kHints[h], 34, Color::white());
        hint->SetActive(false);
        bag.tutorials[h] = hint;
    }
}

}  // namespace

// The pointers in the result are plain ones that own nothing; they are for wiring other objects to
// the bag.
BagScreen BagScreen::Build(Scene& scene, Canvas* touchControls, const EconomyCatalogue& catalogue) {
    const EconomyArt& art = EconomyArt::For(catalogue);
    BagScreen out;

    GameObject* hud = MakeCanvas(scene, "Bag Canvas", kHudOrder);
    out.energy = hud->AddComponent<EnergyScript>();
    out.bag = hud->AddComponent<Bag>();
    Bag& bag = *out.bag;
    // These fields are filled after AddComponent has returned, so the Bag constructor cannot rely
    // on them. They are set before the builders below receive the bag.
    bag.es = out.energy;
    bag.cf_2 = touchControls;
    bag.Bundle_id = catalogue.bundle_id;
    bag.advertsKey = catalogue.adverts_key;
    bag.sprite_tikkits = art.small;
    bag.sprite_tikkits_full = art.large;
    bag.classes_sp = art.classes;
    BuildHud(*hud, bag, *out.energy, art);

    out.screen = MakeCanvas(scene, "Snaredex", kScreenOrder);
    Canvas* screenCanvas = out.screen->GetComponent<Canvas>();
    bag.snaredex = screenCanvas;
    // Everything of the screen lies on its backdrop.
    GameObject& back = Box(*out.screen, "Bag Backdrop", Vector2::zero(), Vector2(1060.0f, 1060.0f), kPanelColour)->gameObject();
    // The tab component sits on the screen's object. Its page fields are filled further down,
    // after the tab buttons exist, which works because the handlers read them on a click and not
    // while building.
    auto* tabs = out.screen->AddComponent<snaredex>();
    const Ref<snaredex> t = tabs;
    // The tabs are 230 wide with centres 250 apart, at -360, -110 and 140. The last ends at 255,
    // and Close begins at 340.
    MakeButton(back, "Creatures Tab", "Creatures", Vector2(-360.0f, 470.0f), Vector2(230.0f, 70.0f), [t] {
        if (t) t->VKLADKA_SNAREDEX();
    });
    MakeButton(back, "Shop Tab", "Shop", Vector2(-110.0f, 470.0f), Vector2(230.0f, 70.0f), [t] {
        if (t) t->VKLADKA_SHOP();
    });
    MakeButton(back, "Gift Tab", "Gift", Vector2(140.0f, 470.0f), Vector2(230.0f, 70.0f), [t] {
        if (t) t->VKLADKA_GIFT();
    });
    MakeButton(back, "Close Bag", "Close", Vector2(420.0f, 470.0f), Vector2(160.0f, 70.0f),
               OnBag(bag, [](Bag& b) { b.OnBagClose(); }));
    BuildCounters(back, bag, art);

    // Pages cover the whole square, so that their contents are placed from the screen's centre;
    // they hold no graphic of their own and catch no presses.
    GameObject* creatures = Widget(back, "Creatures Page", Vector2::zero(), Vector2(1040.0f, 1040.0f));
    GameObject* shop = Widget(back, "Shop Page", Vector2::zero(), Vector2(1040.0f, 1040.0f));
    GameObject* gift = Widget(back, "Gift Page", Vector2::zero(), Vector2(1040.0f, 1040.0f));
    tabs->snaredex_vk = creatures;
    tabs->shop_vk = shop;
    tabs->gift_vk = gift;
    BuildRosterPage(*creatures, bag);
    out.shop = BuildShopPage(*shop, bag, catalogue, art);
    out.box = BuildGiftPage(*gift, bag, catalogue, art);
    // Boxes exists only once its page is built, so bag.box is not yet set while BuildGiftPage
    // runs.
    bag.box = out.box;
    // The page builders expect a shown page, so these two are hidden only after they have been
    // filled. The creatures page stays active and is the one seen first.
    shop->SetActive(false);
    gift->SetActive(false);
    // This switches off the Canvas component and not the object, so the pages keep their own
    // active states while the screen is closed.
    screenCanvas->SetEnabled(false);

    out.panels = MakeCanvas(scene, "Bag Panels", kPanelsOrder);
    BuildBagPanels(*out.panels, bag, art);
    BuildHints(scene, bag);
    return out;
}
