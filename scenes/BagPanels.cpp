// BagPanels.cpp -- the bag's message panels, the battle award panel, the revive panel and the rating panel.
#include <string>

#include "economy/Bag.h"
#include "platform/core/Core.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BagPages.h"
#include "scenes/BagWidgets.h"
#include "scenes/EconomyArt.h"

using namespace BagWidgets;

namespace {

// Builds the bag's pop-up panels under one canvas and stores each in the Bag field that stands for
// it. A panel is built with its buttons and then left inactive, so nothing shows until other code
// activates it. Buttons that do something call a Bag method through a captured handle, while those
// that merely close a panel use Hide, which needs no bag. The plain messages come from
// MessagePanel, and the award, revive and rating panels have builders of their own because they
// carry more than one choice.
std::function<void()> Hide(GameObject* panel) {
    return [p = Ref<GameObject>(panel)] {
        if (p) p->SetActive(false);
    };
}

void BuildAwardPanel(GameObject& canvas, Bag& bag) {
    GameObject* panel = &Box(canvas, "Awards Panel", Vector2::zero(), Vector2(560.0f, 380.0f), kPanelColour)->gameObject();
    Label(*panel, "Title", "You won! Your awards", Vector2(0.0f, 150.0f), Vector2(520.0f, 50.0f), 36);
    for (int i = 0; i < 2; ++i) {
        // The images stand at x -110 and 110 and are 120 wide, which leaves a gap of 100 between
        // them. They get no sprite here.
        Image* image = Widget(*panel, "Award " + std::to_string(i + 1), Vector2(i == 0 ? -110.0f : 110.0f, 55.0f),
                              Vector2(120.0f, 120.0f))->AddComponent<Image>();
        image->raycastTarget = false;
        // The count text is the image's child, below it.
        Label(image->gameObject(), "Count", "", Vector2(0.0f, -80.0f), Vector2(160.0f, 36.0f), 32);
        bag.image_awards[i] = image;
    }
    const Ref<Bag> b = &bag;
    // With centres at -95 and 95 and a width of 170, the two buttons leave 20 units between them.
    bag.button_Ok_DoubleRewardBattle = MakeButton(*panel, "Awards OK", "OK", Vector2(-95.0f, -96.5f), Vector2(170.0f, 64.0f), [b] {
        if (b) b->OnOkAwardBattle();
    });
    bag.button_Reward_DoubleRewardBattle = MakeButton(*panel, "Awards Double", "Advert: x2", Vector2(95.0f, -96.5f),
                                                      Vector2(170.0f, 64.0f), [b] {
        if (b) b->DoubleAwards_For_Battle();
    }, 26);
    // The scale is zero as well as the panel being inactive, so activating it is not enough:
    // whoever shows it must also bring the scale up.
    panel->transform().SetLocalScale(Vector3::zero());
    panel->SetActive(false);
    bag.panel_AwardsForBattle = panel;
}

void BuildRevivePanel(GameObject& canvas, Bag& bag) {
    GameObject* panel = &Box(canvas, "Revive Panel", Vector2::zero(), Vector2(760.0f, 340.0f), kPanelColour)->gameObject();
    Label(*panel, "Message", "Your creature is dead. Revive it?", Vector2(0.0f, 100.0f), Vector2(700.0f, 80.0f), 34);
    const Ref<Bag> b = &bag;
    // The price in this label is fixed text; the click just calls the bag. Neither revive button
    // closes the panel here, as Close does.
    MakeButton(*panel, "Revive For Eggs", "3 eggs", Vector2(-170.0f, -10.0f), Vector2(300.0f, 70.0f), [b] {
        if (b) b->Res_tikkitForEggs();
    });
    MakeButton(*panel, "Revive For Advert", "Watch an advert", Vector2(170.0f, -10.0f), Vector2(300.0f, 70.0f), [b] {
        if (b) b->Rewarded_Res();
    }, 26);
    MakeButton(*panel, "Close Revive", "Close", Vector2(0.0f, -110.0f), Vector2(220.0f, 64.0f), Hide(panel));
    panel->SetActive(false);
    bag.panel_RewardedHealMoblet = panel;
}

void BuildRatePanel(GameObject& canvas, Bag& bag) {
    GameObject* panel = &Box(canvas, "Rate Panel", Vector2::zero(), Vector2(760.0f, 320.0f), kPanelColour)->gameObject();
    Label(*panel, "Message", "Do you like the game? Rate it in the store: +150 coins", Vector2(0.0f, 60.0f),
          Vector2(700.0f, 120.0f), 32);
    const Ref<Bag> b = &bag;
    MakeButton(*panel, "Rate", "Rate", Vector2(-140.0f, -90.0f), Vector2(240.0f, 70.0f), [b] {
        if (b) b->GetRate();
    });
    // Later hides the panel and tells the bag nothing, so the bag does not learn of the refusal
    // from this click.
    MakeButton(*panel, "Rate Later", "Later", Vector2(140.0f, -90.0f), Vector2(240.0f, 70.0f), Hide(panel));
    panel->SetActive(false);
    bag.panel_RateApp = panel;
}

}  // namespace

void BuildBagPanels(GameObject& canvas, Bag& bag, const EconomyArt& /*art*/) {
    bag.panel_NotEnoughMoney = MessagePanel(canvas, "Not Enough Money", "Not enough coins");
    // The numbers in these messages are plain text, not read from the rules they describe, so a
    // change to either has to be made in both places.
    bag.panel_NotEnoughEnergy = MessagePanel(canvas, "Not Enough Energy",
                                             "No energy left: 1 comes back every 160 s, or watch an advert in the shop");
    bag.panel_NotEnoughEggs = MessagePanel(canvas, "Not Enough Eggs", "Not enough eggs: this needs 3");
    bag.panel_NotEnoughStats = MessagePanel(canvas, "Not Enough Stats", "No stat points to spend");
    bag.panel_NoMobletPlayer = MessagePanel(canvas, "No Creature", "Summon a creature from the bag first");
    bag.panel_NotEnoughBallsInWorld = MessagePanel(canvas, "No Balls In World",
                                                   "No balls left: pick some up or buy them in the shop");
    bag.panel_NotEnoughBallsInCatch = MessagePanel(canvas, "No Balls In Catch", "No balls left");
    bag.panel_NoAdvert = MessagePanel(canvas, "No Advert", "No advert can be shown now; try again later");
    BuildAwardPanel(canvas, bag);
    BuildRevivePanel(canvas, bag);
    BuildRatePanel(canvas, bag);
}
