// ModelsSceneTest.cpp -- the world scene's objects and the wiring between them, at creation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Slider.h"
#include "scenes/ModelsScene.h"
#include "scenes/PlayerObject.h"
#include "tests/scenes/WorldSceneFixture.h"
#include "ui/GUIManager.h"
#include "ui/InventoryGUI.h"
#include "ui/SelectedBlockGUI.h"
#include "ui/PauseGUI.h"
#include "world/BlockSet.h"
#include "motion/CharacterCollider.h"
#include "player/CharacterInputController.h"
#include "motion/CharacterMotor.h"
#include "motion/CharacterMotorSwimming.h"
#include "player/MouseLook.h"

namespace {

// Nothing is stepped after Load() here, so every link checked must already stand when the scene
// has been built, without the help of a first frame.
TEST(ModelsScene, PlayerCarriesItsCapsuleMotorsLookBuilderAndTaggedChildren) {
    WorldSceneFixture w;
    w.Load();
    GameObject* player = w.Tagged("Player");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->transform().position(), kPlayerStart);   // no save: the builder's default

    auto* collider = player->GetComponent<CharacterCollider>();
    ASSERT_TRUE(collider);
    EXPECT_FLOAT_EQ(collider->radius, 0.4f);
    EXPECT_FLOAT_EQ(collider->height, 1.8f);
    EXPECT_TRUE(collider->IsPlayer);
    EXPECT_TRUE(collider->map);   // found at creation
    // Compared by address: the collider has to hold the motor that sits on this same player, so a
    // motor on another object would fail even though the field is filled.
    EXPECT_EQ(collider->motor.get(), player->GetComponent<CharacterMotor>());
    auto* controller = player->GetComponent<CharacterInputController>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->waterMotor.get(), player->GetComponent<CharacterMotorSwimming>());
    EXPECT_TRUE(controller->map);
    // The body turns left and right only; the camera nods.
    ASSERT_TRUE(player->GetComponent<MouseLook>());
    EXPECT_EQ(player->GetComponent<MouseLook>()->axis, MouseLook::Axis::Y);

    GameObject* bot = w.Tagged("BotCollider");
    ASSERT_TRUE(bot);
    // As a child of the player the bot capsule moves along with it, and nothing has to copy the
    // position each frame.
    EXPECT_EQ(bot->transform().parent(), &player->transform());
    ASSERT_TRUE(bot->GetComponent<CapsuleCollider>());
    EXPECT_TRUE(bot->GetComponent<CapsuleCollider>()->isTrigger);

    GameObject* eye = w.Tagged("MainCamera");
    ASSERT_TRUE(eye);
    EXPECT_EQ(eye->transform().parent(), &player->transform());
    // The local position is relative to the player, so the check holds wherever the player stands:
    // the eye is kEyeHeight straight above the player's origin.
    EXPECT_EQ(eye->transform().localPosition(), Vector3(0.0f, PlayerObject::kEyeHeight, 0.0f));
    // Other tests here read the view distance through Camera::main(), which therefore has to be
    // the player's own eye.
    EXPECT_EQ(Camera::main(), eye->GetComponent<Camera>());
    ASSERT_TRUE(eye->GetComponent<MouseLook>());
    EXPECT_EQ(eye->GetComponent<MouseLook>()->axis, MouseLook::Axis::X);

    auto* builder = player->GetComponent<Builder>();
    ASSERT_TRUE(builder);
    // The builder gets the eye's transform and not the body's. Only the eye turns about X, so with
    // the body's transform the aim would miss every look up or down.
    EXPECT_EQ(builder->cameraTrans.get(), &eye->transform());
    EXPECT_EQ(builder->characterCollider.get(), collider);
    EXPECT_TRUE(builder->bs);
    ASSERT_TRUE(builder->cursor);   // the template's copy, hidden until something is aimed at
    EXPECT_FALSE(builder->cursor->activeSelf());
}

// Follows the references between the map object, the player and the loading screen. Most are
// checked straight after Load(); the camera is the exception and needs one step.
TEST(ModelsScene, MapObjectHoldsTheMapAndTheGeneratorWiredToTheScene) {
    WorldSceneFixture w;
    w.Load();
    auto* generator = w.Find<WorldGenerator>();
    ASSERT_TRUE(generator);
    GameObject& world = generator->gameObject();
    ASSERT_TRUE(world.GetComponent<Map>());
    // The map and the generator share one object, so the generator must point at its own neighbour
    // and not at a map elsewhere in the scene.
    EXPECT_EQ(generator->map.get(), world.GetComponent<Map>());
    // The catalogue's 27 block types, in the map's block set.
    ASSERT_TRUE(generator->map->GetBlockSet());
    EXPECT_EQ(generator->map->GetBlockSet()->GetCount(), 27);
    EXPECT_FALSE(generator->treeGenerator.empty());

    GameObject* player = w.Tagged("Player");
    EXPECT_EQ(generator->player.get(), player);
    EXPECT_EQ(generator->build_sc.get(), player->GetComponent<Builder>());
    // The link runs both ways but differs in kind: the generator holds the Builder component,
    // while the builder holds the whole world object.
    EXPECT_EQ(player->GetComponent<Builder>()->world_gen.get(), &world);
    ASSERT_TRUE(generator->loading);
    ASSERT_TRUE(generator->pbp);   // found among the loading screen's children
    ASSERT_TRUE(generator->cf2);
    // The bag hears of the end of loading, and so do the spawners.
    EXPECT_TRUE(generator->bag.GameIsStart);
    EXPECT_TRUE(generator->sc.Spawn_BotPlayers);
    EXPECT_TRUE(generator->sc.SpawnWildMoblets);
    // The camera is made after the map: the generator takes it at its start.
    w.Step();
    EXPECT_EQ(generator->cam_main.get(), Camera::main());
}

TEST(ModelsScene, OneObjectCarriesManagerCrosshairAndPauseWithTheirFields) {
    WorldSceneFixture w;
    w.Load();
    auto* manager = w.Find<GUIManager>();
    ASSERT_TRUE(manager);
    // The components are looked up on the manager's own object. A crosshair or pause component
    // placed on another object would fail here even if the scene had one.
    GameObject& gui = manager->gameObject();
    EXPECT_TRUE(gui.GetComponent<GameGUI>());
    EXPECT_TRUE(gui.GetComponent<PauseGUI>());
    // The manager's "OnResume" at creation: crosshair component on, pause component off.
    EXPECT_TRUE(gui.GetComponent<GameGUI>()->enabled());
    EXPECT_FALSE(gui.GetComponent<PauseGUI>()->enabled());

    auto* generator = w.Find<WorldGenerator>();
    // The panel is the very object that carries the generator's cf2, so hiding the panel on pause
    // hides the same controls that are kept disabled during loading.
    EXPECT_EQ(manager->Cf2_panel.get(), &generator->cf2->gameObject());
    EXPECT_EQ(manager->player_cam.get(), Camera::main());
    ASSERT_TRUE(manager->panel_pause);
    EXPECT_FALSE(manager->panel_pause->activeSelf());
    ASSERT_TRUE(manager->slider);
    // The bag hears of every pause.
    EXPECT_TRUE(manager->bag.Pause);
    // No view distance stored: 80 is stored, and the slider and the camera take it.
    EXPECT_EQ(Settings::GetInt("PlayerFar"), 80);
    EXPECT_FLOAT_EQ(manager->slider->value(), 80.0f);
    EXPECT_FLOAT_EQ(Camera::main()->farClipPlane, 80.0f);
}

// The distance is stored before Load() because creation reads it; stored afterwards, it would come
// too late for the first check.
TEST(ModelsScene, StoredViewDistanceReachesSliderCameraAndFog) {
    WorldSceneFixture w;
    Settings::SetInt("PlayerFar", 120);
    w.Load();
    // The camera is checked before any step, as it has the distance from creation. The fog is
    // checked only after a frame has run.
    EXPECT_FLOAT_EQ(Camera::main()->farClipPlane, 120.0f);
    w.Step();
    // The fog ends at the far plane and starts at 0.55 of it.
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 120.0f);
    // With 120 stored, the start is 0.55 * 120 = 66.
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 66.0f);
    EXPECT_TRUE(RenderSettings::fog);

    // Moving the slider is the other direction: after one step the value 50 has to be both in the
    // store and in the fog, without loading the scene again.
    w.Find<GUIManager>()->slider->SetValue(50.0f);
    w.Step();
    EXPECT_EQ(Settings::GetInt("PlayerFar"), 50);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 50.0f);
}

// The inventory reaches the selection through a getter and a setter in its builder field. The test
// writes on one side and reads on the other, in both directions, to show that there is one
// selection and not two copies.
TEST(ModelsScene, InventoryReadsAndSetsThePlayersBuilderSelection) {
    WorldSceneFixture w;
    w.Load();
    w.Step();
    auto* inventory = w.Find<InventoryGUI>();
    ASSERT_TRUE(inventory);
    Builder* builder = w.Tagged("Player")->GetComponent<Builder>();
    // Both are called further down, so the test stops here if either was left empty.
    ASSERT_TRUE(inventory->builder.GetSelectedBlock);
    ASSERT_TRUE(inventory->builder.SetSelectedBlock);
    EXPECT_EQ(inventory->blockSet.get(), w.Find<WorldGenerator>()->map->GetBlockSet());

    Block* sand = inventory->blockSet->GetBlock("Sand");
    inventory->builder.SetSelectedBlock(sand);
    EXPECT_EQ(builder->GetSelectedBlock(), sand);
    // Now the builder changes first and the inventory reads. Null means that no block is selected
    // and has to come through as null.
    builder->SetSelectedBlock(nullptr);
    EXPECT_EQ(inventory->builder.GetSelectedBlock(), nullptr);
}

TEST(ModelsScene, BlockPanelShowsThePlayersBuilderSelection) {
    WorldSceneFixture w;
    Settings::SetInt("StartSize", 3);
    w.Load();
    ASSERT_TRUE(w.StepUntilLoaded());
    auto* panel = w.Find<SelectedBlockGUI>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(&panel->gameObject(), &w.Find<GUIManager>()->gameObject());   // hears the pauses
    Builder* builder = w.Tagged("Player")->GetComponent<Builder>();
    // Gathers the text of every label in the last GUI frame, not just the panel's. A step is
    // needed between changing the selection and calling this, or it returns the labels of the
    // earlier frame.
    const auto names = [&w] {
        std::vector<std::string> texts;
        for (const GuiCommand& c : w.ui->lastGuiFrame().OfType(GuiCommandType::Label)) texts.push_back(c.text);
        return texts;
    };
    builder->SetSelectedBlock(nullptr);
    w.Step();
    // Without a selection no label at all may be drawn, which also shows that the "Glass" found
    // below comes from the panel.
    EXPECT_TRUE(names().empty());
    builder->SetSelectedBlock(w.Find<InventoryGUI>()->blockSet->GetBlock("Glass"));
    w.Step();
    EXPECT_EQ(names(), std::vector<std::string>{"Glass"});
}

// Walks through the cases in order: no scene, component disabled, component enabled, object
// inactive, scene unloaded. Within the world scene the controls show only with the component
// enabled and its object active.
TEST(ModelsScene, TouchControlsFollowTheirPanelAndShowOutsideTheScene) {
    WorldSceneFixture w;
    EXPECT_TRUE(TouchControlsShown());   // no world scene loaded
    w.Load();
    auto* generator = w.Find<WorldGenerator>();
    EXPECT_FALSE(TouchControlsShown());   // disabled while loading
    // Switched on by hand, so the test need not wait for the world to load.
    generator->cf2->SetEnabled(true);
    EXPECT_TRUE(TouchControlsShown());
    generator->cf2->gameObject().SetActive(false);   // as the pause hides it
    EXPECT_FALSE(TouchControlsShown());
    // The panel is still inactive when the scene goes, so this also shows that the hidden state
    // does not outlive its scene.
    w.engine.scenes().Unload();
    EXPECT_TRUE(TouchControlsShown());
}

}  // namespace
