// BagScreen.h -- the bag's objects in the world scene: HUD counters, the bag screen with its tabs, the panels.
#pragma once

class Bag;
class Boxes;
class Canvas;
class EconomyCatalogue;
class EnergyScript;
class GameObject;
class Scene;
class ShopScript;

// What other objects of the scene are wired to.
struct BagScreen {
    // Draw order of the bag's canvases (our choice): the HUD's own, the bag screen over it, the
    // message panels over both; all under the loading screen.
    static constexpr int kHudOrder = 1;
    static constexpr int kScreenOrder = 2;
    static constexpr int kPanelsOrder = 5;

    Bag* bag = nullptr;
    EnergyScript* energy = nullptr;
    Boxes* box = nullptr;
    ShopScript* shop = nullptr;
    GameObject* screen = nullptr;   // the bag screen's canvas object
    GameObject* panels = nullptr;   // the message panels' canvas object

    // Builds them inside a build of `scene`, from the catalogue's tables and art. `touchControls`
    // is the canvas shown again when the bag closes.
    static BagScreen Build(Scene& scene, Canvas* touchControls, const EconomyCatalogue& catalogue);
};
