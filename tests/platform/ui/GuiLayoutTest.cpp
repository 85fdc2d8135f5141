// GuiLayoutTest.cpp -- automatic rows of square cells in a window's scroll view.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Event.h"
#include "platform/ui/GUI.h"
#include "platform/ui/GUILayout.h"
#include "platform/ui/GuiContext.h"

namespace {

constexpr Vector2 kScreen{1280, 720};

// Rows of 8 square cells for `count` items inside a scroll view filling a 640x432 window at
// (320, 144), as the block inventory lays itself out. Records each cell's rect and whether the
// frame's press landed in it.
struct Grid {
    int count = 0;
    Vector2 scroll;
    std::vector<Rect> cells;   // as the code saw them (content space), last run only
    std::vector<int> pressed;

    void Content() {
        cells.clear();
        scroll = GUILayout::BeginScrollView(scroll);
        for (int start = 0; start < count; start += 8) {
            GUILayout::BeginHorizontal();
            for (int j = 0; j < 8; ++j) {
                const Rect r = GUILayoutUtility::GetAspectRect(1);
                cells.push_back(r);
                const Event& e = Event::current();
                if (e.type == EventType::MouseDown && r.Contains(e.mousePosition)) pressed.push_back(start + j);
            }
            GUILayout::EndHorizontal();
        }
        GUILayout::EndScrollView();
    }
    GuiFrame Frame(GuiContext& ctx, EventType type = EventType::Repaint, Vector2 at = Vector2()) {
        Event e;
        e.type = type;
        e.mousePosition = at;
        ctx.BeginPass(kScreen, e);
        GUI::Window(1, Rect(320, 144, 640, 432), [this](int) { Content(); }, "Inventory");
        return ctx.EndPass();
    }
};

TEST(GuiLayout, EightCellsShareTheRowWidthAndStaySquare) {
    GuiContext ctx;
    Grid g;
    g.count = 20;   // three rows, the last with four empty cells
    const GuiFrame f = g.Frame(ctx);
    ASSERT_EQ(g.cells.size(), 24u);
    // Content area of the window: 6 in from the sides, below the 18-pixel title bar plus 4:
    // 628 wide, so each cell is (628 - 7 gaps of 4) / 8 = 75 pixels.
    EXPECT_EQ(g.cells[0], Rect(0, 0, 75, 75));
    EXPECT_EQ(g.cells[10], Rect(2 * 79, 79, 75, 75));   // row 1, column 2
    const std::vector<GuiCommand> views = f.OfType(GuiCommandType::ScrollView);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].rect, Rect(326, 166, 628, 404));
    // Three rows: 3 * 75 + 2 gaps = 233, shorter than the view: no scroll bar, nothing to scroll.
    EXPECT_EQ(views[0].viewRect, Rect(0, 0, 628, 233));
}

TEST(GuiLayout, ContentTallerThanTheViewNarrowsForTheScrollBar) {
    GuiContext ctx;
    Grid g;
    g.count = 60;   // eight rows
    g.scroll = Vector2(0, 1000);
    const GuiFrame f = g.Frame(ctx);
    // 628 - 16 for the bar leaves 612: cells of (612 - 28) / 8 = 73; 8 rows = 8 * 73 + 7 * 4 = 612.
    EXPECT_EQ(g.cells[0].width, 73.0f);
    EXPECT_EQ(f.OfType(GuiCommandType::ScrollView)[0].viewRect, Rect(0, 0, 612, 612));
    // The scroll is clamped to content height less the view's: 612 - 404.
    EXPECT_EQ(g.scroll, Vector2(0, 208));
}

TEST(GuiLayout, APressSelectsTheCellUnderItAfterScrolling) {
    GuiContext ctx;
    Grid g;
    g.count = 60;
    g.scroll = Vector2(0, 77);   // one row of 73 + a gap of 4 scrolled out of sight
    g.Frame(ctx);
    // Screen (326 + 80, 166 + 10): column 1 of the first visible row, which is row 1: item 9.
    g.Frame(ctx, EventType::MouseDown, {406, 176});
    EXPECT_EQ(g.pressed, (std::vector<int>{9}));
}

TEST(GuiLayout, TopLevelLayoutSettlesOneFrameLate) {
    GuiContext ctx;
    std::vector<Rect> seen;
    Event repaint;
    repaint.type = EventType::Repaint;
    for (int frame = 0; frame < 2; ++frame) {
        ctx.BeginPass(kScreen, repaint);
        GUILayout::Label("+");
        seen.push_back(GUILayoutUtility::GetLastRect());
        ctx.EndPass();
    }
    EXPECT_EQ(seen[0], Rect());                // nothing measured yet
    EXPECT_EQ(seen[1], Rect(0, 0, 11, 15));    // "+" in the label style: 7 + 2 * 2 by 13 + 2 * 1
}

TEST(GUIStyle, MeasuresCodePointsAndLines) {
    const GUIStyle label;
    EXPECT_EQ(label.CalcSize("+"), Vector2(11, 15));
    EXPECT_EQ(label.CalcSize("ab\ncde"), Vector2(3 * 7 + 4, 2 * 13 + 2));
    EXPECT_EQ(label.CalcSize("\xD0\xAF"), Vector2(11, 15));   // one two-byte character
}

}  // namespace
