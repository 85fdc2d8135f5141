// SelectedBlockGUITest.cpp -- the chosen block's panel: preview and name at the bottom centre,
// following the builder's selection, only while the HUD is on and play goes on.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Material.h"
#include "tests/ui/HudFixture.h"
#include "ui/SelectedBlockGUI.h"
#include "world/Atlas.h"
#include "world/Block.h"
#include "world/BlockCatalogue.h"
#include "world/BlockSet.h"

namespace {

// The panel asks GetSelectedBlock for the block to show, and the scene answers with its `selected`
// field. A test sets that field or a HUD flag, steps one frame and inspects the GUI commands drawn
// in it. The block set is filled from the default catalogue, so blocks can be fetched by name or
// index.
struct PanelScene : HudFixture {
    BlockSet* set = nullptr;
    SelectedBlockGUI* panel = nullptr;
    Block* selected = nullptr;

    PanelScene() {
        Scene& s = t.scene();
        s.BeginBuild();
        set = s.CreateObject("Block Set")->AddComponent<BlockSet>();
        BlockCatalogue::Default().FillBlockSet(*set);
        panel = s.CreateObject("GUI")->AddComponent<SelectedBlockGUI>();
        // The lambda holds the scene's address, so the scene must stay where it was built.
        panel->GetSelectedBlock = [this] { return selected; };
        s.EndBuild();
        HudState::GameGUI_off_on = true;
    }

    // The commands are those of the latest frame: after several steps a test still finds a single
    // label.
    std::vector<GuiCommand> Of(GuiCommandType type) const { return gui().OfType(type); }
    bool Empty() const { return gui().commands.empty(); }
};

TEST(SelectedBlockGUI, ShowsTheChosenBlocksPreviewAndNameAtTheBottomCentre) {
    PanelScene s;
    s.Step();
    EXPECT_TRUE(s.Empty());   // nothing chosen yet

    s.selected = s.set->GetBlock("Sand");
    ASSERT_TRUE(s.selected);
    s.Step();
    const auto boxes = s.Of(GuiCommandType::Box);
    ASSERT_EQ(boxes.size(), 1u);
    // 56 square, centred on x = 640, its foot 90 above the bottom of the 720 high screen.
    EXPECT_EQ(boxes[0].rect, Rect(612.0f, 574.0f, 56.0f, 56.0f));
    const auto previews = s.Of(GuiCommandType::Texture);
    ASSERT_EQ(previews.size(), 1u);
    // The preview sits 8 inside the box on every side: 612 + 8 = 620, 574 + 8 = 582, and 56 - 16 =
    // 40.
    EXPECT_EQ(previews[0].rect, Rect(620.0f, 582.0f, 40.0f, 40.0f));
    EXPECT_EQ(previews[0].uv, s.selected->GetPreviewFace());
    EXPECT_EQ(previews[0].texture, s.selected->GetAtlas()->material->mainTexture);
    // The box ends at 574 + 56 = 630, so a label at 632 leaves a gap of 2.
    const auto labels = s.Of(GuiCommandType::Label);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "Sand");
    // Under the panel, centred on it, inside the screen.
    EXPECT_FLOAT_EQ(labels[0].rect.y, 632.0f);
    EXPECT_NEAR(labels[0].rect.center().x, 640.0f, 0.5f);
    EXPECT_LE(labels[0].rect.yMax(), 720.0f);
}

TEST(SelectedBlockGUI, FollowsEveryChangeOfTheSelection) {
    PanelScene s;
    // Returning to Sand shows that an earlier block can be selected again after another one.
    for (const char* name : {"Sand", "Stone", "Sand"}) {
        s.selected = s.set->GetBlock(name);
        ASSERT_TRUE(s.selected) << name;
        s.Step();
        const auto labels = s.Of(GuiCommandType::Label);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].text, name);
        EXPECT_EQ(s.Of(GuiCommandType::Texture).at(0).uv, s.selected->GetPreviewFace()) << name;
    }
    s.selected = nullptr;
    s.Step();
    EXPECT_TRUE(s.Empty());
}

TEST(SelectedBlockGUI, HiddenWhileTheHudIsOffOrThePauseIsOn) {
    PanelScene s;
    s.selected = s.set->GetBlock(0);
    // Each hiding condition is tried with the others in their showing state, so an empty frame has
    // one cause.
    HudState::GameGUI_off_on = false;   // loading
    s.Step();
    EXPECT_TRUE(s.Empty());

    HudState::GameGUI_off_on = true;
    s.panel->gameObject().SendMessage("OnPause");
    s.Step();
    EXPECT_TRUE(s.Empty());

    s.panel->gameObject().SendMessage("OnResume");
    s.Step();
    // The label's return shows that the pause alone had hidden the panel.
    EXPECT_EQ(s.Of(GuiCommandType::Label).size(), 1u);

    s.panel->GetSelectedBlock = nullptr;   // not wired: nothing, and no crash
    s.Step();
    EXPECT_TRUE(s.Empty());
}

}  // namespace
