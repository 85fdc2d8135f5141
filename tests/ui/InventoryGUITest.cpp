// InventoryGUITest.cpp -- the block inventory: E opens and closes it, the catalogue in rows of 8,
// picking a preview sets the builder's selection, a pause keeps it shut.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/Material.h"
#include "platform/ui/GUI.h"
#include "tests/ui/HudFixture.h"
#include "ui/GUIManager.h"
#include "ui/InventoryGUI.h"
#include "world/Atlas.h"
#include "world/Block.h"
#include "world/BlockCatalogue.h"
#include "world/BlockSet.h"
#include "world/Map.h"

namespace {

// The game's block catalogue in a block set, the map that refers to it, and the inventory with
// its builder hooks answering from `selected`.
struct InventoryScene : HudFixture {
    BlockSet* set = nullptr;
    Map* map = nullptr;
    InventoryGUI* inventory = nullptr;
    Block* selected = nullptr;
    int selections = 0;   // calls of the builder's SetSelectedBlock

    // `copies` lists the catalogue that many times over, for a grid taller than the window.
    explicit InventoryScene(int copies = 1) {
        Scene& s = t.scene();
        s.BeginBuild();
        set = s.CreateObject("Block Set")->AddComponent<BlockSet>();
        BlockCatalogue::Default().FillBlockSet(*set);
        const std::vector<Block*> once = set->blockSet;
        for (int i = 1; i < copies; ++i) set->blockSet.insert(set->blockSet.end(), once.begin(), once.end());
        map = s.CreateObject("Map")->AddComponent<Map>();
        inventory = s.CreateObject("Player")->AddComponent<InventoryGUI>();
        inventory->builder.GetSelectedBlock = [this] { return selected; };
        inventory->builder.SetSelectedBlock = [this](Block* b) {
            selected = b;
            ++selections;
        };
        s.EndBuild();
        Step();   // the start takes the map's block set
    }

    std::vector<GuiCommand> Cells() const { return gui().OfType(GuiCommandType::Texture); }
    std::vector<GuiCommand> Windows() const { return gui().OfType(GuiCommandType::Window); }
    // The selection marks: boxes without text.
    std::vector<GuiCommand> Boxes() const { return Tagged(false); }
    // The hovered block's name: boxes with text.
    std::vector<GuiCommand> Tips() const { return Tagged(true); }
    std::vector<GuiCommand> Tagged(bool withText) const {
        std::vector<GuiCommand> out;
        for (const GuiCommand& c : gui().OfType(GuiCommandType::Box))
            if (c.text.empty() != withText) out.push_back(c);
        return out;
    }
    // Moves the pointer to GUI pixel `at` within the next frame, then steps that frame.
    void Hover(Vector2 at) {
        script->MoveMouse(Time::unscaledTime + 0.005f, Vector2(at.x, static_cast<float>(Screen::height) - at.y));
        Step();
    }
};

// The rows of a drawn grid: previews grouped by their top edge, top to bottom.
std::vector<std::vector<GuiCommand>> Rows(const std::vector<GuiCommand>& cells) {
    std::vector<std::vector<GuiCommand>> rows;
    for (const GuiCommand& c : cells) {
        if (rows.empty() || rows.back().front().rect.y != c.rect.y) rows.emplace_back();
        rows.back().push_back(c);
    }
    return rows;
}

TEST(InventoryGUI, TakesTheMapsBlockSetAtStart) {
    InventoryScene s;
    EXPECT_EQ(s.inventory->blockSet.get(), s.set);
    EXPECT_FALSE(s.inventory->show);
    EXPECT_EQ(s.inventory->scrollPosition, Vector2::zero());
}

TEST(InventoryGUI, EOpensAndClosesTheWindowAndFreesTheCursorMeanwhile) {
    InventoryScene s;
    EXPECT_TRUE(s.Windows().empty());

    s.Tap(KeyCode::E);
    EXPECT_TRUE(s.inventory->show);
    EXPECT_TRUE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);
    const auto windows = s.Windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].text, "Inventory");
    // Half of 1280 wide and 0.6 of 720 high, centred.
    EXPECT_EQ(windows[0].rect, Rect(320.0f, 144.0f, 640.0f, 432.0f));

    s.Step(3);   // held open without a key
    EXPECT_TRUE(s.inventory->show);

    s.Tap(KeyCode::E);
    EXPECT_FALSE(s.inventory->show);
    EXPECT_FALSE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::Locked);
    EXPECT_TRUE(s.Windows().empty());
    EXPECT_TRUE(s.Cells().empty());
}

TEST(InventoryGUI, ListsTheBlockSetInRowsOfEightWithEmptyCellsAtTheEnd) {
    InventoryScene s;
    ASSERT_EQ(s.set->GetCount(), 27);   // the catalogue: 3 full rows and 3 of a fourth
    s.Tap(KeyCode::E);
    const auto cells = s.Cells();
    ASSERT_EQ(cells.size(), 27u);   // empty cells draw no preview
    for (int i = 0; i < 27; ++i) {
        const Block* b = s.set->GetBlock(i);
        EXPECT_EQ(cells[i].uv, b->GetPreviewFace()) << b->name;
        EXPECT_EQ(cells[i].texture, b->GetAtlas()->material->mainTexture) << b->name;
    }
    const auto rows = Rows(cells);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].size(), 8u);
    EXPECT_EQ(rows[3].size(), 3u);
    // Square cells, all the same size: the last row's 3 previews keep the width of 8 shares, so
    // the 5 empty cells after them still take their places.
    const Rect first = rows[0][0].rect;
    EXPECT_FLOAT_EQ(first.width, first.height);
    for (const auto& row : rows)
        for (size_t j = 0; j < row.size(); ++j) {
            EXPECT_FLOAT_EQ(row[j].rect.width, first.width);
            EXPECT_FLOAT_EQ(row[j].rect.x, rows[0][j].rect.x);   // columns line up
        }
    // Everything inside the window.
    const Rect window = s.Windows()[0].rect;
    for (const GuiCommand& c : cells) {
        EXPECT_GE(c.rect.x, window.x);
        EXPECT_LE(c.rect.xMax(), window.xMax());
    }
}

TEST(InventoryGUI, TheBlockUnderThePointerShowsItsNameBesideIt) {
    InventoryScene s;
    s.Tap(KeyCode::E);
    EXPECT_TRUE(s.Tips().empty());   // the pointer starts outside every cell
    const auto cells = s.Cells();
    for (int i : {2, 9, 26}) {
        s.Hover(cells[i].rect.center());
        const auto tips = s.Tips();
        ASSERT_EQ(tips.size(), 1u) << i;
        EXPECT_EQ(tips[0].text, s.set->GetBlock(i)->GetName());
        EXPECT_FLOAT_EQ(tips[0].rect.x, cells[i].rect.center().x + 14.0f);
        EXPECT_FLOAT_EQ(tips[0].rect.y, cells[i].rect.center().y + 14.0f);
    }
    // Over an empty cell past the end, or off the window: no name.
    s.Hover(Vector2(cells[26].rect.center().x + cells[0].rect.width + 5.0f, cells[26].rect.center().y));
    EXPECT_TRUE(s.Tips().empty());
    s.Hover(Vector2(10.0f, 10.0f));
    EXPECT_TRUE(s.Tips().empty());
}

TEST(InventoryGUI, PickingAPreviewSetsTheBuildersSelectionAndMarksIt) {
    InventoryScene s;
    s.Tap(KeyCode::E);
    EXPECT_TRUE(s.Boxes().empty());   // no selection yet: not even the empty cells are marked
    const auto cells = s.Cells();
    s.ClickGui(cells[2].rect.center());
    EXPECT_EQ(s.selected, s.set->GetBlock(2));

    s.Step();
    const auto boxes = s.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The box fills the whole cell; the preview sits 2.5 units inside it on every side.
    const Rect preview = s.Cells()[2].rect;
    EXPECT_FLOAT_EQ(boxes[0].rect.x, preview.x - 2.5f);
    EXPECT_FLOAT_EQ(boxes[0].rect.y, preview.y - 2.5f);
    EXPECT_FLOAT_EQ(boxes[0].rect.width, preview.width + 5.0f);
    EXPECT_FLOAT_EQ(boxes[0].rect.height, preview.height + 5.0f);

    // Another pick moves the selection and the mark.
    s.ClickGui(cells[10].rect.center());
    EXPECT_EQ(s.selected, s.set->GetBlock(10));
    s.Step();
    ASSERT_EQ(s.Boxes().size(), 1u);
    EXPECT_FLOAT_EQ(s.Boxes()[0].rect.x, s.Cells()[10].rect.x - 2.5f);
}

TEST(InventoryGUI, EmptyCellsAndTheCellBordersPickNothing) {
    InventoryScene s;
    s.Tap(KeyCode::E);
    const auto cells = s.Cells();
    s.ClickGui(cells[4].rect.center());
    ASSERT_EQ(s.selected, s.set->GetBlock(4));

    // Column 5 of the last row holds no block.
    const float pitch = cells[1].rect.x - cells[0].rect.x;
    const Rect lastRowFirst = cells[24].rect;
    s.ClickGui(Vector2(lastRowFirst.x + 5.0f * pitch + 10.0f, lastRowFirst.y + 10.0f));
    EXPECT_EQ(s.selected, s.set->GetBlock(4));
    // The 5-unit border around a preview is part of no preview.
    s.ClickGui(Vector2(cells[7].rect.x - 1.0f, cells[7].rect.y + 10.0f));
    EXPECT_EQ(s.selected, s.set->GetBlock(4));
}

TEST(InventoryGUI, WithoutBuilderHooksTheWindowStillDrawsAndPicksGoNowhere) {
    InventoryScene s;
    s.inventory->builder = {};
    s.Tap(KeyCode::E);
    const auto cells = s.Cells();
    ASSERT_EQ(cells.size(), 27u);
    s.ClickGui(cells[0].rect.center());
    s.Step();
    EXPECT_EQ(s.selected, nullptr);
    EXPECT_TRUE(s.Boxes().empty());
}

TEST(InventoryGUI, EWhilePausedDoesNotOpenAndPausingClosesIt) {
    InventoryScene s;
    GUIManager* manager = s.t.scene().CreateObject("GUI Manager")->AddComponent<GUIManager>();
    s.Step();

    s.Tap(KeyCode::E);
    ASSERT_TRUE(s.inventory->show);
    s.Tap(KeyCode::Escape);
    // The inventory steps before the manager in this scene, so it sees the pause from the next
    // frame on.
    s.Step();
    EXPECT_FALSE(s.inventory->show);
    EXPECT_TRUE(s.Windows().empty());
    EXPECT_TRUE(Cursor::visible);   // the pause menu's cursor, not the inventory's
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);

    s.Tap(KeyCode::E);
    EXPECT_FALSE(s.inventory->show);
    EXPECT_TRUE(Cursor::visible);   // left as the pause set it

    s.Tap(KeyCode::Escape);
    EXPECT_FALSE(s.inventory->show);   // resuming does not reopen it
    s.Tap(KeyCode::E);
    EXPECT_TRUE(s.inventory->show);
    EXPECT_EQ(Time::timeScale, 1.0f);
    (void)manager;
}

TEST(InventoryGUI, ForcedShutWheneverTheTimeScaleIsZero) {
    InventoryScene s;
    s.inventory->show = true;
    Time::timeScale = 0.0f;
    s.Step();
    EXPECT_FALSE(s.inventory->show);
    EXPECT_TRUE(s.Windows().empty());
}

TEST(InventoryGUI, ATallGridScrollsWithTheWheelAndKeepsItsScroll) {
    InventoryScene s(4);   // 108 blocks: 14 rows, far taller than the window
    s.Tap(KeyCode::E);
    const Rect before = s.Cells()[0].rect;
    const Rect window = s.Windows()[0].rect;

    s.script->MoveMouse(Time::unscaledTime + 0.005f,
                        Vector2(window.center().x, static_cast<float>(Screen::height) - window.center().y));
    s.ui->AddWheel(Vector2(0.0f, 2.0f));   // two steps down, 20 pixels each
    s.Step(2);
    EXPECT_EQ(s.inventory->scrollPosition, Vector2(0.0f, 40.0f));
    EXPECT_FLOAT_EQ(s.Cells()[0].rect.y, before.y - 40.0f);

    // Closing and opening again keeps the scroll.
    s.Tap(KeyCode::E);
    s.Tap(KeyCode::E);
    EXPECT_EQ(s.inventory->scrollPosition, Vector2(0.0f, 40.0f));

    // Far past the end: held at the bottom of the content.
    s.ui->AddWheel(Vector2(0.0f, 500.0f));
    s.Step(2);
    const float bottom = s.inventory->scrollPosition.y;
    EXPECT_GT(bottom, 40.0f);
    EXPECT_LT(bottom, 500.0f * 20.0f);
    const auto cells = s.Cells();
    // Scrolled to the end, the last row shows inside the window.
    EXPECT_LE(cells.back().rect.yMax(), window.yMax());
}

TEST(InventoryGUI, DrawInventoryWithoutABlockSetDrawsNoRows) {
    InventoryScene s;
    s.inventory->blockSet = nullptr;
    s.Tap(KeyCode::E);
    EXPECT_EQ(s.Windows().size(), 1u);
    EXPECT_TRUE(s.Cells().empty());
}

}  // namespace
