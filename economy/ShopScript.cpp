// ShopScript.cpp -- choosing the centred offer, growing the items near the centre, buying.
#include "economy/ShopScript.h"

#include <algorithm>
#include <cmath>

#include "economy/Bag.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider2D.h"
#include "platform/services/Screen.h"
#include "platform/ui/Text.h"

// Offers for sale whichever carousel item is alone inside the selection trigger. The physics
// callbacks maintain go_in_col and scale the items; Update drops vanished items, copies the
// matching offer into now_set_SO and shows its price, info and buy button. The button handler then
// buys from that copy, so it acts on the choice of the latest Update.
void ShopScript::Start() { UpdateScreenRatio(); }

void ShopScript::Update() {
    RemoveGone();
    // With no item or several inside, nothing is selected and the button is hidden.
    now_set_SO = go_in_col.size() == 1 ? SetShopObiect(go_in_col.front()->tag) : null_object;
    if (now_set_SO.name != null_object.name) {
        if (!now_set_SO.info_so.empty() && now_set_SO.info_so[0]) now_set_SO.info_so[0]->gameObject().SetActive(true);
        if (Coast_text) Coast_text->text = std::to_string(now_set_SO.coast);
        if (button_buy) button_buy->SetActive(true);
    } else {
        if (button_buy) button_buy->SetActive(false);
        const size_t n = std::min<size_t>(4, null_object.info_so.size());
        for (size_t i = 0; i < n; ++i)
            if (null_object.info_so[i]) null_object.info_so[i]->gameObject().SetActive(false);
    }
}

void ShopScript::OnTriggerStay2D(Collider2D& other) {
    GameObject* item = &other.gameObject();
    // This callback repeats while the item stays inside, so it is added only once; a double entry
    // would make the size 2 and block the selection.
    if (std::none_of(go_in_col.begin(), go_in_col.end(), [item](const Ref<GameObject>& g) { return g.get() == item; }))
        go_in_col.emplace_back(item);
    if (!UpdateScreenRatio()) return;
    Transform& t = item->transform();
    const float s = TargetScale(t.position().x, seredina, chastnoe);
    const Vector3 target = Vector3::ClampMagnitude(Vector3::one() * (s * kRestScale), kMaxScaleLength);
    // Each call covers half the remaining distance to the target, so items grow smoothly.
    t.SetLocalScale(Vector3::Lerp(t.localScale(), target, 0.5f));
}

void ShopScript::OnTriggerExit2D(Collider2D& other) {
    GameObject* item = &other.gameObject();
    // Without this reset the item would keep the size it had on leaving.
    item->transform().SetLocalScale(Vector3::one() * kRestScale);
    std::erase_if(go_in_col, [item](const Ref<GameObject>& g) { return g.get() == item; });
}

void ShopScript::OnBuyButton() {
    if (!bag) return;
    const std::string& name = now_set_SO.name;
    if (name == "Moblet Balls") bag->BuyBalls(now_set_SO.coast, now_set_SO.count_buy);
    else if (name == "Eggs") bag->BuyEggs(now_set_SO.coast, now_set_SO.count_buy);
    else if (name == "Energy") bag->Buy_Energy(now_set_SO.coast);
    else if (name == "Gift") bag->BuyGifts(now_set_SO.coast);
}

// "Ball" has no line of its own: it and any unlisted tag fall through to the first offer.
ShopObject ShopScript::SetShopObiect(const std::string& tag) const {
    if (tag == "Eggs") return shop_OB[1];
    if (tag == "Energy") return shop_OB[2];
    if (tag == "Gift") return shop_OB[3];
    if (tag == "null") return null_object;
    return shop_OB[0];
}

// At 335 units from the centre the result is about 1, the rest size; at half that distance it is
// about 2. The tiny addend prevents a division by zero exactly at the centre.
float ShopScript::TargetScale(float x, float centre, float ratio) {
    return (kGrowthWidth / ratio) / (std::fabs(x / ratio - centre / ratio) + 0.00001f);
}

bool ShopScript::UpdateScreenRatio() {
    if (Screen::width <= 0) return false;
    chastnoe = 1920.0f / static_cast<float>(Screen::width);
    return true;
}

// Has to run before Update counts the items, or a hidden one would keep blocking its neighbour's
// offer.
void ShopScript::RemoveGone() {
    // A destroyed or hidden item reports no exit: it counts as gone.
    std::erase_if(go_in_col, [](const Ref<GameObject>& g) { return !g || !g->activeInHierarchy(); });
}
