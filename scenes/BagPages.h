// BagPages.h -- the builders of the bag screen's shop and loot-box pages and of the bag's panels.
#pragma once

class Bag;
class Boxes;
class EconomyCatalogue;
class GameObject;
class ShopScript;
struct EconomyArt;

// Each fills `page` (a shown page object of the bag screen) and wires it to `bag`.
ShopScript* BuildShopPage(GameObject& page, Bag& bag, const EconomyCatalogue& catalogue, const EconomyArt& art);
Boxes* BuildGiftPage(GameObject& page, Bag& bag, const EconomyCatalogue& catalogue, const EconomyArt& art);
// Message panels, the award panel, the revive panel and the rating panel, under `canvas`.
void BuildBagPanels(GameObject& canvas, Bag& bag, const EconomyArt& art);
