// BuilderEditTest.cpp -- aim, removal, placement, facings and the edit list.
#include <gtest/gtest.h>

#include "platform/input/ScriptedInputEvent.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "world/BlockData.h"
#include "world/Map.h"
#include "player/Builder.h"
#include "motion/CharacterCollider.h"
#include "tests/worldgen/persistence/PersistWorld.h"

namespace {

// The player stands on a stone floor (top at y = 50.5) with the eyes at y = 52.1, facing +z; a
// wall of two stones at (0, 52, 3) and (0, 52, 4) stands in the line of sight.
struct WallScene {
    ScopedSettings settings;
    PersistWorld w{false, Vector3(0.0f, 50.5f, 0.0f)};
    WallScene() {
        Random::InitState(11);
        w.Fill(w.Get("Stone"), Vector3i(-3, 50, -3), Vector3i(3, 50, 6));
        w.Fill(w.Get("Stone"), Vector3i(0, 52, 3), Vector3i(0, 52, 4));
        w.Look(Vector3(0, 0, 1));
    }
};

TEST(BuilderDirections, SerialiseAndReadBackAsStored) {
    struct Case {
        BlockDirection direction;
        int32_t stored;
    } cases[] = {
        {BlockDirection::Z_PLUS, 1},
        {BlockDirection::X_PLUS, 2},
        {BlockDirection::Z_MINUS, -1},
        {BlockDirection::X_MINUS, -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Builder::DirectionSerialize(c.direction), c.stored);
        EXPECT_EQ(Builder::DirectionDEserialize(c.stored), c.direction);
    }
    // A value beyond the four facings has no stored form of its own.
    EXPECT_EQ(Builder::DirectionSerialize(static_cast<BlockDirection>(4)), -10);
    // Every stored value but 2, -1 and -2 reads back as Z_PLUS, 1 (its own form) included.
    for (int32_t stored : {0, 1, 3, -3, -10, 100})
        EXPECT_EQ(Builder::DirectionDEserialize(stored), BlockDirection::Z_PLUS) << stored;
}

TEST(BuilderDirections, FacingFollowsTheLongerHorizontalComponent) {
    struct Case {
        Vector3 direction;
        BlockDirection facing;
    } cases[] = {
        {Vector3(0, 0, 1), BlockDirection::Z_PLUS},
        {Vector3(0, 0, -1), BlockDirection::Z_MINUS},
        {Vector3(1, 0, 0), BlockDirection::X_PLUS},
        {Vector3(-1, 0, 0), BlockDirection::X_MINUS},
        {Vector3(0.7f, 0, 0.7f), BlockDirection::Z_PLUS},     // |z| = |x| goes to z
        {Vector3(-0.7f, 0, -0.7f), BlockDirection::Z_MINUS},
        {Vector3(0.8f, 5, 0.3f), BlockDirection::X_PLUS},     // y plays no part
        {Vector3(0, 0, 0), BlockDirection::Z_PLUS},           // z = 0 counts as z >= 0
    };
    for (const Case& c : cases) EXPECT_EQ(Builder::GetDirection(c.direction), c.facing);
}

TEST(BuilderAim, CursorIsInsideTheHitBlockOrInFrontOfItsFace) {
    WallScene s;
    // The eye ray at y = 52.1 meets the face z = 2.5 of the stone at (0, 52, 3).
    EXPECT_EQ(s.w.builder->GetCursor(true), Vector3i(0, 52, 3));
    EXPECT_EQ(s.w.builder->GetCursor(false), Vector3i(0, 52, 2));
    // Ten cells of air ahead: nothing to aim at.
    s.w.Look(Vector3(0, 0, -1));
    EXPECT_FALSE(s.w.builder->GetCursor(true).has_value());
}

TEST(BuilderAim, WaterDoesNotStopTheAim) {
    WallScene s;
    s.w.Fill(s.w.Get("Water"), Vector3i(0, 52, 1), Vector3i(0, 52, 2));
    EXPECT_EQ(s.w.builder->GetCursor(true), Vector3i(0, 52, 3));
}

TEST(BuilderEdit, ClicksRemoveThenPlaceAndRecordBothInOrder) {
    WallScene s;
    s.w.builder->SetSelectedBlock(s.w.Get("Cobblestone"));
    // Frame 1 removes the near stone; frame 2 places against the far one, in the cell just emptied.
    s.w.script->Mouse(0.0f, 0, ScriptedInputAction::MouseDown).Mouse(0.005f, 0, ScriptedInputAction::MouseUp);
    s.w.script->Mouse(0.015f, 1, ScriptedInputAction::MouseDown).Mouse(0.025f, 1, ScriptedInputAction::MouseUp);
    s.w.t.Step(1);
    EXPECT_TRUE(s.w.map->GetBlock(0, 52, 3).IsEmpty());
    s.w.t.Step(2);
    EXPECT_EQ(s.w.NameAt(Vector3i(0, 52, 3)), "Cobblestone");

    const Builder& b = *s.w.builder;
    ASSERT_EQ(b.EditCount(), 2u);
    EXPECT_EQ(b.names_blocks, (std::vector<std::string>{"Stone", "Cobblestone"}));
    EXPECT_EQ(b.blocks_coord[0], Vector3(0, 52, 3));
    EXPECT_EQ(b.blocks_coord[1], Vector3(0, 52, 3));
    EXPECT_EQ(b.set_destr, (std::vector<bool>{false, true}));
    // Looking toward +z, the new block's front faces the player: Z_MINUS, stored -1. The removal
    // records the same facing although nothing uses it.
    EXPECT_EQ(b.blocks_dir, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(s.w.map->GetBlock(0, 52, 3).direction, BlockDirection::Z_MINUS);
    // The copies follow every edit.
    EXPECT_EQ(b.name_blocks_now, b.names_blocks);
    EXPECT_EQ(b.blocks_pos_now, b.blocks_coord);
    EXPECT_EQ(b.set_destr_now, b.set_destr);
    EXPECT_EQ(b.blocks_dir_now, b.blocks_dir);
}

TEST(BuilderEdit, ClicksOnAPanelOrWhilePausedEditNothing) {
    struct Case { const char* what; bool panel; float timeScale; size_t edits; };
    const Case cases[] = {
        {"free click", false, 1.0f, 1},
        {"click on a panel", true, 1.0f, 0},   // the panel takes it; the world behind stays
        {"click while paused", false, 0.0f, 0},
    };
    for (const Case& c : cases) {
        WallScene s;
        s.w.t.engine().AddSystem(std::make_unique<UISystem>());
        if (c.panel) {
            GameObject* canvas = s.w.t.scene().CreateObject("canvas");
            canvas->AddComponent<Canvas>();
            GameObject* panel = s.w.t.scene().CreateObject("panel", &canvas->transform());
            RectTransform* rt = panel->AddComponent<RectTransform>();
            rt->anchorMin = Vector2(0.0f, 0.0f);
            rt->anchorMax = Vector2(1.0f, 1.0f);   // the whole screen
            panel->AddComponent<Image>();
        }
        s.w.script->MoveMouse(0.0f, Vector2(640.0f, 360.0f));
        s.w.script->Mouse(0.0f, 0, ScriptedInputAction::MouseDown).Mouse(0.005f, 0, ScriptedInputAction::MouseUp);
        Time::timeScale = c.timeScale;
        s.w.t.Step(2);
        Time::timeScale = 1.0f;
        EXPECT_EQ(s.w.builder->EditCount(), c.edits) << c.what;
        EXPECT_EQ(s.w.map->GetBlock(0, 52, 3).IsEmpty(), c.edits == 1) << c.what;
    }
}

TEST(BuilderEdit, PlacementTouchingTheCapsuleIsRefused) {
    WallScene s;
    s.w.builder->SetSelectedBlock(s.w.Get("Dirt"));
    // The player's own cells: the lower sphere (centre y = 50.9) lies in (0, 51, 0) and the upper
    // one (centre y = 51.9) in (0, 52, 0).
    EXPECT_FALSE(s.w.builder->PlaceBlock(Vector3i(0, 51, 0)));
    EXPECT_FALSE(s.w.builder->PlaceBlock(Vector3i(0, 52, 0)));
    EXPECT_TRUE(s.w.map->GetBlock(0, 51, 0).IsEmpty());
    EXPECT_EQ(s.w.builder->EditCount(), 0u);
    // One cell ahead the nearest point of the cell is 0.5 from the sphere centre, beyond the radius 0.4.
    EXPECT_TRUE(s.w.builder->PlaceBlock(Vector3i(0, 51, 1)));
    EXPECT_EQ(s.w.NameAt(Vector3i(0, 51, 1)), "Dirt");
    EXPECT_EQ(s.w.builder->EditCount(), 1u);
}

TEST(BuilderEdit, LookingAtTheBlockBeforeTheFeetPlacesNothing) {
    WallScene s;
    s.w.builder->SetSelectedBlock(s.w.Get("Dirt"));
    // Looking steeply down at the floor block at the feet: the free cell in front of its top face
    // is (0, 51, 0), the player's own cell, which the capsule fills.
    s.w.Look(Vector3(0.0f, -1.0f, 0.05f));
    const std::optional<Vector3i> c = s.w.builder->GetCursor(false);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(*c, Vector3i(0, 51, 0));
    s.w.script->Mouse(0.0f, 1, ScriptedInputAction::MouseDown);
    s.w.t.Step(1);
    EXPECT_TRUE(s.w.map->GetBlock(0, 51, 0).IsEmpty());
    EXPECT_EQ(s.w.builder->EditCount(), 0u);
}

TEST(BuilderEdit, PlacementWithoutASelectedTypeRecordsNothing) {
    WallScene s;
    EXPECT_FALSE(s.w.builder->PlaceBlock(Vector3i(0, 52, 2)));
    EXPECT_TRUE(s.w.map->GetBlock(0, 52, 2).IsEmpty());
    EXPECT_EQ(s.w.builder->EditCount(), 0u);
}

TEST(BuilderEdit, PlacingWithNoTypeChosenSaysOnceHowToChoose) {
    WallScene s;
    Builder::TakeHint();
    s.w.script->Mouse(0.0f, 1, ScriptedInputAction::MouseDown).Mouse(0.005f, 1, ScriptedInputAction::MouseUp);
    s.w.script->Mouse(0.015f, 1, ScriptedInputAction::MouseDown).Mouse(0.025f, 1, ScriptedInputAction::MouseUp);
    s.w.t.Step(1);
    EXPECT_EQ(Builder::TakeHint(), "Choose a block with E");
    EXPECT_EQ(Builder::TakeHint(), "");   // taken
    s.w.t.Step(2);
    EXPECT_EQ(Builder::TakeHint(), "") << "said once, not at every click";
    EXPECT_EQ(s.w.builder->EditCount(), 0u);

    // With a type chosen nothing is said.
    WallScene chosen;
    chosen.w.builder->SetSelectedBlock(chosen.w.Get("Dirt"));
    chosen.w.script->Mouse(0.0f, 1, ScriptedInputAction::MouseDown);
    chosen.w.t.Step(1);
    EXPECT_EQ(Builder::TakeHint(), "");
    EXPECT_EQ(chosen.w.builder->EditCount(), 1u);
}

TEST(BuilderEdit, FacingsFollowThePlayersBack) {
    struct Case {
        Vector3 look;
        int32_t stored;
    } cases[] = {
        {Vector3(0, 0, 1), -1},   // looks +z: front toward -z
        {Vector3(0, 0, -1), 1},
        {Vector3(1, 0, 0), -2},
        {Vector3(-1, 0, 0), 2},
    };
    for (const Case& c : cases) {
        WallScene s;
        s.w.builder->SetSelectedBlock(s.w.Get("Dirt"));
        s.w.Look(c.look);
        ASSERT_TRUE(s.w.builder->PlaceBlock(Vector3i(2, 52, 2)));
        EXPECT_EQ(s.w.builder->blocks_dir.back(), c.stored);
        EXPECT_EQ(s.w.map->GetBlock(2, 52, 2).direction, Builder::DirectionDEserialize(c.stored));
    }
}

TEST(BuilderEdit, CursorShowsOnlyWhileACellIsAimed) {
    WallScene s;
    GameObject* marker = s.w.t.scene().CreateObject("cursor");
    s.w.builder->cursor = marker;
    s.w.t.Step(1);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform().position(), Vector3(0, 52, 3));
    s.w.Look(Vector3(0, 0, -1));
    s.w.t.Step(1);
    EXPECT_FALSE(marker->activeSelf());
}

}  // namespace

namespace {

TEST(BuilderCursor, TemplateIsCopiedIntoTheSceneAtCreationAndHidden) {
    ScopedSettings settings;
    TestEngine t;
    auto marker = std::make_shared<Prefab>(Prefab{"Cursor", [](GameObject&) {}});
    Scene& scene = t.scene();
    scene.BeginBuild();
    Builder* builder = scene.CreateObject("Player")->AddComponent<Builder>();
    builder->cursorTemplate = marker;
    scene.EndBuild();
    ASSERT_NE(builder->cursor.get(), nullptr);
    EXPECT_EQ(builder->cursor->name, "Cursor");
    EXPECT_FALSE(builder->cursor->activeSelf());
    // Without a map or camera nothing is aimed: the buttons do nothing and the cursor stays hidden.
    t.Step(2);
    EXPECT_FALSE(builder->cursor->activeSelf());
    EXPECT_EQ(builder->EditCount(), 0u);
}

}  // namespace
