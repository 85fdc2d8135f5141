// ShopScreen.cpp -- the bag screen's shop page: the carousel of offers, the buy button and the advert offers.
#include <string>

#include "economy/Bag.h"
#include "economy/EconomyCatalogue.h"
#include "economy/ShopScript.h"
#include "platform/core/Core.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BagPages.h"
#include "scenes/BagWidgets.h"
#include "scenes/EconomyArt.h"
#include "scenes/ShopCarousel.h"

using namespace BagWidgets;

namespace {

// Builds the shop page and returns its ShopScript. Each catalogue offer becomes an item on the
// strip, a hidden info line on the page and a slot in the shop's table, all made in the same loop.
// The carousel slides the strip under a fixed trigger at the page's centre, and that trigger's
// object carries the ShopScript. The Buy button goes through the shop, while the advert buttons
// call the bag directly.
constexpr float kStripY = 150.0f;
constexpr float kItemSize = 220.0f;

}  // namespace

ShopScript* BuildShopPage(GameObject& page, Bag& bag, const EconomyCatalogue& catalogue, const EconomyArt& art) {
    // The click callbacks copy a Ref and test it at each click, so a click after its object is
    // gone does nothing.
    const Ref<Bag> b = &bag;
    GameObject* strip = Widget(page, "Carousel", Vector2(0.0f, kStripY), Vector2(kItemSize, kItemSize));
    auto* carousel = page.AddComponent<ShopCarousel>();
    carousel->strip = strip;

    // The selection trigger over the centre: one item inside it is the offer.
    GameObject* selection = Widget(page, "Shop Selection", Vector2(0.0f, kStripY), Vector2(100.0f, 100.0f));
    // The area reaches 50 units either side of the centre. With the strip at rest, a neighbour's
    // near edge at full size is 300 - 110 = 190 units away, so it stays outside.
    auto* area = selection->AddComponent<BoxCollider2D>();
    area->isTrigger = true;
    area->size = Vector2(100.0f, 100.0f);
    auto* shop = selection->AddComponent<ShopScript>();
    shop->bag = &bag;
    // Our canvas measures x from the page's centre, where the trigger sits.
    shop->seredina = 0.0f;
    shop->null_object.name = "null";

    // The catalogue must hold at least kOffers offers, since the index is not checked here.
    for (int i = 0; i < ShopScript::kOffers; ++i) {
        const EconomyCatalogue::Offer& offer = catalogue.shop[i];
        // Item i sits at 300 * i and the carousel's goal is -300 * index, so item 2 reaches the
        // centre when the strip is at -600.
        GameObject* item = Widget(*strip, offer.name + " Item", Vector2(ShopCarousel::kSpacing * static_cast<float>(i), 0.0f),
                                  Vector2(kItemSize, kItemSize));
        item->tag = offer.tag;
        item->transform().SetLocalScale(Vector3::one() * ShopScript::kRestScale);
        Image* back = item->AddComponent<Image>();
        back->color = Color(0.24f, 0.27f, 0.36f, 1.0f);
        // The item's pictures take no pointer input; choosing is left to the colliders and buying
        // to the button.
        back->raycastTarget = false;
        Image* icon = Widget(*item, "Icon", Vector2(0.0f, 20.0f), Vector2(150.0f, 150.0f))->AddComponent<Image>();
        icon->sprite = art.Icon(offer.icon);
        icon->raycastTarget = false;
        Label(*item, "Name", offer.name + " x" + std::to_string(offer.amount), Vector2(0.0f, -85.0f), Vector2(220.0f, 44.0f), 28);
        auto* body = item->AddComponent<BoxCollider2D>();
        body->isTrigger = true;
        body->size = Vector2(kItemSize, kItemSize);
        // Added in offer order, so the carousel's index and the slot in shop_OB mean the same
        // offer.
        carousel->items.emplace_back(item);

        // Parented to the page, not the strip, so the line stays put while the items slide.
        Text* info = Label(page, "Info " + offer.name, offer.info, Vector2(0.0f, -60.0f), Vector2(900.0f, 60.0f), 32);
        info->gameObject().SetActive(false);
        ShopObject& so = shop->shop_OB[i];
        so.name = offer.name;
        so.coast = offer.price;
        so.count_buy = offer.amount;
        so.info_so = {info};
        // Each slot lists its own info line; null_object gathers the lines of every offer.
        shop->null_object.info_so.emplace_back(info);
    }
    const Ref<ShopCarousel> c = carousel;
    MakeButton(page, "Carousel Prev", "<", Vector2(-460.0f, kStripY), Vector2(80.0f, 140.0f), [c] {
        if (c) c->Prev();
    }, 48);
    MakeButton(page, "Carousel Next", ">", Vector2(460.0f, kStripY), Vector2(80.0f, 140.0f), [c] {
        if (c) c->Next();
    }, 48);

    Label(page, "Price Label", "Price", Vector2(-110.0f, -150.0f), Vector2(160.0f, 60.0f), 32, Color::white());
    shop->Coast_text = Label(page, "Price", "", Vector2(40.0f, -150.0f), Vector2(120.0f, 60.0f), 34, Color::white());
    Image* coin = Widget(page, "Price Coin", Vector2(130.0f, -150.0f), Vector2(50.0f, 50.0f))->AddComponent<Image>();
    coin->sprite = art.Icon("Coins");
    coin->raycastTarget = false;
    const Ref<ShopScript> s = shop;
    Button* buy = MakeButton(page, "Buy Button", "Buy", Vector2(0.0f, -250.0f), Vector2(260.0f, 80.0f), [s] {
        if (s) s->OnBuyButton();
    });
    shop->button_buy = &buy->gameObject();
    // Hidden from the start; the shop holds it through button_buy.
    buy->gameObject().SetActive(false);

    MakeButton(page, "Watch For Coins", "Advert: +150 coins", Vector2(-330.0f, -400.0f), Vector2(300.0f, 70.0f), [b] {
        if (b) b->Watch_Rewarded_For_Coins();
    }, 26);
    MakeButton(page, "Watch For Balls", "Advert: +5 balls", Vector2(0.0f, -400.0f), Vector2(300.0f, 70.0f), [b] {
        if (b) b->Watch_Rewarded_For_Balls();
    }, 26);
    MakeButton(page, "Energy Advert", "Advert: full energy", Vector2(330.0f, -400.0f), Vector2(300.0f, 70.0f), [b] {
        if (b) b->Rewarded_For_energy();
    }, 26);
    return shop;
}
