// GuiHoverTest.cpp -- GUI::Hover: the pointer over a rectangle, only where the pointer reaches the code.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Event.h"
#include "platform/ui/GUI.h"
#include "platform/ui/GuiContext.h"

namespace {

// A top-level rectangle under a window at (100, 100), 400 x 300; in the window a scroll view at
// (0, 20), 200 x 100, over content 200 x 400 scrolled by 50; a cell at (0, 60) of the content.
struct Hovers {
    bool top = false, cell = false, windowRect = false;
    std::vector<bool> layoutRuns;
};

Hovers Pass(GuiContext& ctx, Vector2 pointer) {
    Event e;
    e.type = EventType::Repaint;
    e.mousePosition = pointer;
    Hovers h;
    ctx.BeginPass({1280, 720}, e);
    h.top = GUI::Hover(Rect(0, 0, 600, 600));
    GUI::Window(3, Rect(100, 100, 400, 300), [&h](int) {
        const bool layout = Event::current().type == EventType::Layout;
        h.windowRect = GUI::Hover(Rect(0, 0, 400, 300)) || h.windowRect;
        GUI::BeginScrollView(Rect(0, 20, 200, 100), Vector2(0, 50), Rect(0, 0, 200, 400));
        const bool over = GUI::Hover(Rect(0, 60, 40, 40));
        if (layout) h.layoutRuns.push_back(over);
        else h.cell = over;
        GUI::EndScrollView();
    }, "W");
    ctx.EndPass();
    return h;
}

TEST(GuiHover, TrueOnlyWhereThePointerReachesTheCode) {
    GuiContext ctx;
    struct Case {
        Vector2 pointer;
        bool top, cell, windowRect;
    };
    // The cell shows at screen (100, 130) to (140, 170): content y 60 - scroll 50 + view y 120.
    const Case cases[] = {
        {{50, 50}, true, false, false},      // top level, off the window
        {{120, 150}, false, true, true},     // the cell; the window hides the top level
        {{300, 150}, false, false, true},    // the window beside the scroll view
        {{120, 240}, false, false, true},    // where the cell would be unclipped: (0, 160) in content
        {{700, 700}, false, false, false},   // off both rectangles
    };
    Pass(ctx, {0, 0});   // the window is known from the second pass on
    for (const Case& c : cases) {
        const Hovers h = Pass(ctx, c.pointer);
        EXPECT_EQ(h.top, c.top) << c.pointer.x << "," << c.pointer.y;
        EXPECT_EQ(h.cell, c.cell) << c.pointer.x << "," << c.pointer.y;
        EXPECT_EQ(h.windowRect, c.windowRect) << c.pointer.x << "," << c.pointer.y;
        for (bool over : h.layoutRuns) EXPECT_FALSE(over);   // the measuring run never hovers
    }
    // Outside a pass.
    EXPECT_FALSE(GUI::Hover(Rect(0, 0, 1280, 720)));
}

}  // namespace
