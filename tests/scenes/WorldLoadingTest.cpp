// WorldLoadingTest.cpp -- the loading screen and its bar, then the HUD, the controls and play.
#include <gtest/gtest.h>

#include "worldgen/HudState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GUI.h"
#include "platform/ui/ProgressBar.h"
#include "scenes/ModelsScene.h"
#include "tests/scenes/WorldSceneFixture.h"
#include "motion/CharacterCollider.h"
#include "ui/GameGUI.h"

namespace {

// The crosshair images of a drawn frame.
std::vector<GuiCommand> CrosshairMarks(const GuiFrame& frame) {
    std::vector<GuiCommand> marks;
    for (const GuiCommand& c : frame.OfType(GuiCommandType::Texture))
        if (c.texture == GameGUI::CrosshairTexture()) marks.push_back(c);
    return marks;
}

TEST(WorldLoading, ScreenShowsItsBarFromZeroOf340ThenTheWorkDone) {
    WorldSceneFixture w;
    Settings::SetInt("StartSize", 3);
    w.Load();
    auto* generator = w.Find<WorldGenerator>();
    ASSERT_TRUE(generator->pbp);
    EXPECT_TRUE(generator->loading->activeInHierarchy());
    EXPECT_FLOAT_EQ(generator->pbp->value(), 0.0f);
    EXPECT_FLOAT_EQ(generator->pbp->maximum(), 340.0f);
    EXPECT_FALSE(HudState::GameGUI_off_on);
    EXPECT_FALSE(generator->cf2->enabled());

    w.Step();   // the first pass has begun its column: none of the work is done yet
    EXPECT_EQ(generator->ch, 1);
    EXPECT_FLOAT_EQ(generator->pbp->fraction(), 0.0f);
    EXPECT_NE(generator->pbp->maximum(), 340.0f);
    // While loading no crosshair is drawn.
    EXPECT_TRUE(CrosshairMarks(w.ui->lastGuiFrame()).empty());
}

TEST(WorldLoading, EndHidesTheScreenAndShowsCrosshairAndControls) {
    WorldSceneFixture w;
    Settings::SetInt("StartSize", 3);
    w.Load();
    auto* generator = w.Find<WorldGenerator>();
    ASSERT_TRUE(w.StepUntilLoaded());
    // Radius 3 around the origin column: 29 columns, all built before play began.
    EXPECT_EQ(generator->ColumnsBuilt(), 29);
    EXPECT_GT(generator->LoadingEndFrame(), 151);
    EXPECT_FALSE(generator->loading->activeInHierarchy());
    EXPECT_TRUE(HudState::GameGUI_off_on);
    EXPECT_TRUE(generator->cf2->enabled());
    EXPECT_TRUE(TouchControlsShown());

    w.Step();
    const auto marks = CrosshairMarks(w.ui->lastGuiFrame());
    ASSERT_EQ(marks.size(), 1u);
    // Centred on the 1280 x 720 headless screen, to the whole pixel.
    EXPECT_NEAR(marks[0].rect.center().x, 640.0f, 0.5f);
    EXPECT_NEAR(marks[0].rect.center().y, 360.0f, 0.5f);
}

TEST(WorldLoading, PlayerFallsFromTheStartOntoTheGeneratedGround) {
    WorldSceneFixture w;
    Settings::SetInt("StartSize", 3);
    w.Load();
    ASSERT_TRUE(w.StepUntilLoaded());
    // At most 5 units per second down: from 100 to the ground (above the water at 50) within 10 s.
    w.Step(1000);
    GameObject* player = w.Tagged("Player");
    const Vector3 p = player->transform().position();
    EXPECT_TRUE(player->GetComponent<CharacterCollider>()->IsGrounded());
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
    EXPECT_GT(p.y, 50.0f);
    EXPECT_LT(p.y, 100.0f);
    // Standing on a solid block: the cell under the feet holds one.
    const Map* map = w.Find<Map>();
    EXPECT_TRUE(map->GetBlock(0, static_cast<int>(std::lround(p.y - 1.0f)), 0).IsSolid());
}

}  // namespace
