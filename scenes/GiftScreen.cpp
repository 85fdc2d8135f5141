// GiftScreen.cpp -- the bag screen's loot-box page: the box, the open control, two award displays, OK and double.
#include <string>

#include "economy/Bag.h"
#include "economy/Boxes.h"
#include "economy/EconomyCatalogue.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BagPages.h"
#include "scenes/BagWidgets.h"
#include "scenes/EconomyArt.h"

using namespace BagWidgets;

namespace {

// The box at rest, and "Open": a squeeze and a pop back over half a second (unscaled, so that it
// plays in a paused game too).
std::shared_ptr<const AnimatorController> BoxController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Open", AnimatorParameterType::Trigger}};
    AnimationCurve3 pop;
    pop.path = "";
    pop.property = AnimatedProperty::LocalScale;
    // At 0.15 s the box is 15% wider and 20% flatter, at 0.3 s 10% narrower and 20% taller. The
    // first and last keys are both the resting scale, so the return to Idle shows no jump.
    pop.keys = {{0.0f, Vector3::one()}, {0.15f, Vector3(1.15f, 0.8f, 1.0f)}, {0.3f, Vector3(0.9f, 1.2f, 1.0f)},
                {0.5f, Vector3::one()}};
    // The 0.5 second clip length matches the last key of the curve; change one and the other must
    // follow.
    c->states = {{"Idle", {"Idle", 1.0f, true}}, {"Open", {"Open", 0.5f, false, {}, {pop}}, 1.0f, "Idle"}};
    // The condition names the trigger declared in the parameters above, so the two strings must
    // stay equal.
    c->transitions = {{"", "Open", {{AnimatorConditionMode::If, "Open"}}}};
    return c;
}

// Makes one award display, empty and hidden, and returns the handles needed to fill it later. The
// caller picks only x: at -180 and 180 the two 190-wide boxes leave a gap of 170.
AwardConstruct AwardDisplay(GameObject& page, const std::string& name, float x) {
    AwardConstruct a;
    GameObject* g = &Box(page, name, Vector2(x, -190.0f), Vector2(190.0f, 190.0f), Color(0.24f, 0.27f, 0.36f, 1.0f))->gameObject();
    g->GetComponent<Image>()->raycastTarget = false;
    a.award = g;
    a.image = Widget(*g, "Icon", Vector2(0.0f, 20.0f), Vector2(120.0f, 120.0f))->AddComponent<Image>();
    a.image->raycastTarget = false;
    a.count = Label(*g, "Count", "", Vector2(0.0f, -70.0f), Vector2(180.0f, 44.0f), 34);
    g->SetActive(false);
    return a;
}

}  // namespace

// Fills the page's Boxes component with its award table and widgets, then returns it. The page's
// object holds the component, so the caller must not delete it.
Boxes* BuildGiftPage(GameObject& page, Bag& bag, const EconomyCatalogue& catalogue, const EconomyArt& art) {
    auto* box = page.AddComponent<Boxes>();
    box->bag = &bag;
    for (int i = 0; i < Boxes::kEntries; ++i) {
        // Reads kEntries rows by index, so the catalogue's table must hold at least that many.
        const EconomyCatalogue::BoxEntry& e = catalogue.loot_box[i];
        // The fields are filled by position, and the maximum comes before the minimum.
        box->awards[i] = AwardStruct{e.name, art.Icon(e.icon), e.chance, e.max, e.min};
    }
    Image* chest = Widget(page, "Gift Box", Vector2(0.0f, 180.0f), Vector2(260.0f, 260.0f))->AddComponent<Image>();
    chest->sprite = art.Icon("Gift");
    chest->raycastTarget = false;
    auto* anim = chest->gameObject().AddComponent<Animator>();
    anim->controller = BoxController();
    anim->updateMode = AnimatorUpdateMode::UnscaledTime;
    box->box_anim = anim;

    // The click handlers keep these handles instead of raw pointers, so a click after the
    // component or the bag is gone does nothing.
    const Ref<Boxes> b = box;
    const Ref<Bag> owner = &bag;
    box->off_on_Gift = &MakeButton(page, "Open Gift", "Open a gift", Vector2(0.0f, -10.0f), Vector2(320.0f, 80.0f), [b] {
        if (b) b->OpenBox();
    })->gameObject();
    box->award1 = AwardDisplay(page, "Award 1", -180.0f);
    box->award2 = AwardDisplay(page, "Award 2", 180.0f);

    GameObject* buttons = Widget(page, "Gift Buttons", Vector2(0.0f, -380.0f), Vector2(600.0f, 80.0f));
    MakeButton(*buttons, "Gift OK", "OK", Vector2(-160.0f, 0.0f), Vector2(280.0f, 70.0f), [b] {
        if (b) b->OnOkButton();
    });
    box->doubleButton = MakeButton(*buttons, "Gift Double", "Advert: double", Vector2(160.0f, 0.0f), Vector2(280.0f, 70.0f), [owner] {
        if (owner) owner->Rewarded_Double_Awards();
    }, 26);
    box->buttons = buttons;
    // Both buttons share this parent, so one call hides or shows them together.
    buttons->SetActive(false);
    return box;
}
