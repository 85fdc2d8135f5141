// ShopScript.h -- the shop carousel: the offer whose item sits alone in the centre can be bought.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/ShopObject.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Bag;
class Collider2D;
class GameObject;
class Text;

// On the selection trigger (a 2D trigger over the carousel's centre). Carousel items are 2D
// triggers tagged "Ball", "Eggs", "Energy", "Gift" or "null"; they grow as they near the centre.
// Positions are in canvas units of the 1920-unit-wide reference screen; `chastnoe` turns them
// into screen pixels as the carousel's scale rule reads them.
class ShopScript : public Component {
public:
    static constexpr int kOffers = 4;
    // Item scale at rest and the growth rule's numbers (canvas units).
    static constexpr float kRestScale = 0.8f;
    static constexpr float kGrowthWidth = 335.0f;
    static constexpr float kMaxScaleLength = 2.0f;

    float seredina = 930.0f;
    std::vector<Ref<GameObject>> go_in_col;
    Ref<GameObject> button_buy;
    std::array<ShopObject, kOffers> shop_OB;
    ShopObject now_set_SO;
    ShopObject null_object;
    Ref<Bag> bag;
    float chastnoe = 1.0f;   // 1920 / screen width
    Ref<Text> Coast_text;

    void Start() override;
    void Update() override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    void OnBuyButton();
    ShopObject SetShopObiect(const std::string& tag) const;

    // The scale an item at canvas x moves toward, from the centre `seredina` on a screen of
    // 1920 / `chastnoe` pixels: s * (0.8, 0.8, 0.8) with s = (335 / chastnoe) / (|x / chastnoe -
    // seredina / chastnoe| + 0.00001), its length held at 2 (a component of about 1.155).
    static float TargetScale(float x, float seredina, float chastnoe);

private:
    // False while the screen has no width (minimised, or no window): nothing is scaled then.
    bool UpdateScreenRatio();
    void RemoveGone();
};
