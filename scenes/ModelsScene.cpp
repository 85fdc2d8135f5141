// ModelsScene.cpp -- the world scene's objects and the wiring between them.
#include "scenes/ModelsScene.h"

#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/MusicDirector.h"
#include "scenes/FightWiring.h"
#include "economy/Bag.h"
#include "economy/EconomyCatalogue.h"
#include "player/CharacterInputController.h"
#include "scenes/BagScreen.h"
#include "scenes/Minimap.h"
#include "scenes/GameScenes.h"
#include "scenes/PlayerObject.h"
#include "scenes/SaveNotice.h"
#include "scenes/WildLife.h"
#include "scenes/WorldHud.h"
#include "ui/GUIManager.h"
#include "ui/GameGUI.h"
#include "ui/InventoryGUI.h"
#include "ui/SelectedBlockGUI.h"
#include "ui/PauseGUI.h"
#include "ui/PausePanel.h"
#include "creatures/PlayerAI.h"
#include "world/BlockCatalogue.h"
#include "world/BlockSet.h"
#include "world/Map.h"
#include "player/Builder.h"
#include "worldgen/WorldGenerator.h"

namespace {

// The touch-controls panel of the loaded world scene; reads empty once that scene is gone.
Ref<Canvas> g_touch_controls;

void SetWorldLook() {
    RenderSettings::Reset();
    RenderSettings::skyColor = Color(0.42f, 0.64f, 0.93f);
    RenderSettings::horizonColor = Color(0.74f, 0.85f, 0.97f);
    // The player camera's ViewFog keeps the distances on its far plane.
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = RenderSettings::horizonColor;
}

// The builder's three buttons on the pause panel. A handle, so that a click after the player is
// gone does nothing.
void BindPanelToBuilder(const PausePanel& panel, Builder& builder) {
    const Ref<Builder> b = &builder;
    panel.save->onClick.AddListener([b] {
        if (b) b->Save_butt();
    });
    panel.menu->onClick.AddListener([b] {
        if (b) b->menuSave();
    });
    panel.newWorld->onClick.AddListener([b] {
        if (b) b->New_World_button();
    });
}

void BindInventoryToBuilder(InventoryGUI& inventory, Builder& builder) {
    const Ref<Builder> b = &builder;
    inventory.builder.GetSelectedBlock = [b]() -> Block* { return b ? b->GetSelectedBlock() : nullptr; };
    inventory.builder.SetSelectedBlock = [b](Block* block) {
        if (b) b->SetSelectedBlock(block);
    };
}

void BindBlockPanelToBuilder(SelectedBlockGUI& panel, Builder& builder) {
    const Ref<Builder> b = &builder;
    panel.GetSelectedBlock = [b]() -> Block* { return b ? b->GetSelectedBlock() : nullptr; };
}

// The bag hears of the end of loading and of every pause; the player's creature plugs into
// bag.pAI when it exists.
void BindBag(const BagScreen& screen, WorldGenerator& generator, GUIManager& manager, Camera& camera) {
    const Ref<Bag> b = screen.bag;
    generator.bag.GameIsStart = [b] {
        if (b) b->GameIsStart();
    };
    manager.bag.Pause = [b](bool paused) {
        if (b) b->Pause(paused);
    };
    screen.bag->pAI.SetAutoJump = [](bool on) { CharacterInputController::SetAutoJump(on); };
    screen.bag->cameraTrans = &camera.transform();
}

}  // namespace

void BuildModelsScene(Scene& scene) {
    SetWorldLook();
    // Game-wide flags must not outlive the world they belonged to (a reload in mid-catch).
    PlayerAI::ResetShared();

    // The block set initialises its blocks when it is enabled, so it is filled and woken first:
    // the map takes it at its own creation.
    scene.BeginBuild();
    BlockCatalogue::Default().FillBlockSet(*scene.CreateObject("Blocks")->AddComponent<BlockSet>());
    scene.EndBuild();

    scene.BeginBuild();
    const WorldHud hud = WorldHud::Build(scene);
    g_touch_controls = hud.controls;

    // The map first: the generator on the same object reads its block set at creation.
    GameObject* world = scene.CreateObject("Map");
    world->AddComponent<Map>();
    WorldGenerator* generator = world->AddComponent<WorldGenerator>();

    const PlayerObject player = PlayerObject::Build(scene, kPlayerStart);
    player.builder->world_gen = world;
    generator->cf2 = hud.controls;
    generator->loading = hud.loading;
    generator->player = player.body;
    generator->build_sc = player.builder;
    Minimap::Build(scene, *player.body, *player.camera);

    GameObject* gui = scene.CreateObject("GUI");
    GUIManager* manager = gui->AddComponent<GUIManager>();
    gui->AddComponent<GameGUI>();
    gui->AddComponent<PauseGUI>();
    // Before the manager wakes: it reads its slider then.
    const PausePanel panel = PausePanel::Build(*hud.canvas, *manager);
    manager->Cf2_panel = &hud.controls->gameObject();
    manager->player_cam = player.camera;
    BindPanelToBuilder(panel, *player.builder);

    BindInventoryToBuilder(*gui->AddComponent<InventoryGUI>(), *player.builder);
    BindBlockPanelToBuilder(*gui->AddComponent<SelectedBlockGUI>(), *player.builder);
    auto* notice = gui->AddComponent<SaveNotice>();
    notice->panel = hud.noticePanel;
    notice->label = hud.notice;
    const BagScreen bag_screen = BagScreen::Build(scene, hud.controls, EconomyCatalogue::Default());
    BindBag(bag_screen, *generator, *manager, *player.camera);
    const WildLife wild = WildLife::Build(scene, player, hud, *generator, *bag_screen.bag);
    FightWiring::Build(scene, player, hud, wild, *generator);
    scene.CreateObject("Music")->AddComponent<MusicDirector>();
    scene.EndBuild();
}

bool TouchControlsShown() {
    // The menu is pressed directly; sticks and game buttons would only cover it.
    if (SceneManager::Current().activeName() == kMenuSceneName) return false;
    const Canvas* controls = g_touch_controls.get();
    if (!controls) return true;
    return controls->isActiveAndEnabled();
}
