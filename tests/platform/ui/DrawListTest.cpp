// DrawListTest.cpp -- what the window is told to draw: order, rectangles, state tints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

std::vector<std::string> Names(const std::vector<UIDrawItem>& items) {
    std::vector<std::string> out;
    for (const UIDrawItem& i : items) out.push_back(i.widget->gameObject().name);
    return out;
}

TEST(UIDrawList, CanvasesInSortingOrderThenParentsBeforeChildren) {
    UiFixture f;
    GameObject* hud = f.MakeCanvas(0, "hud");
    GameObject* menu = f.MakeCanvas(-3, "menu");   // created later, drawn first
    GameObject* panel = f.MakeImage(hud, Rect(0, 0, 100, 100), "panel");
    f.MakeImage(panel, Rect(10, 10, 10, 10), "panel/icon");
    f.MakeImage(hud, Rect(0, 0, 10, 10), "badge");
    f.MakeImage(menu, Rect(0, 0, 10, 10), "title");
    GameObject* hidden = f.MakeImage(hud, Rect(0, 0, 10, 10), "hidden");
    hidden->SetActive(false);
    EXPECT_EQ(Names(f.ui.CollectDrawList()), (std::vector<std::string>{"title", "panel", "panel/icon", "badge"}));
}

TEST(UIDrawList, ItemsCarryTheirRectanglesKindsAndStateTints) {
    UiFixture f;
    GameObject* canvas = f.MakeCanvas();
    GameObject* b = f.MakeImage(canvas, Rect(10, 20, 100, 40), "button");
    b->GetComponent<Image>()->color = Color(1, 0.5f, 0.5f, 1);
    auto* button = b->AddComponent<Button>();
    GameObject* label = f.MakeAt(b, Rect(10, 20, 100, 40), "label");
    label->AddComponent<Text>()->text = "Play";
    GameObject* hp = f.MakeAt(canvas, Rect(0, 700, 300, 20), "hp");
    hp->AddComponent<ProgressBar>()->Set(30, 120);
    f.MakeAt(canvas, Rect(500, 500, 200, 20), "far")->AddComponent<Slider>();

    std::vector<UIDrawItem> items = f.ui.CollectDrawList();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].kind, UIDrawKind::Image);
    EXPECT_EQ(items[0].rect, Rect(10, 20, 100, 40));
    EXPECT_EQ(items[0].color, Color(1, 0.5f, 0.5f, 1));   // normal state: the image's own colour
    EXPECT_EQ(items[1].kind, UIDrawKind::Text);
    EXPECT_EQ(items[1].text, "Play");
    EXPECT_EQ(items[2].kind, UIDrawKind::ProgressBar);
    EXPECT_EQ(static_cast<const ProgressBar*>(items[2].widget)->fraction(), 0.25f);
    EXPECT_EQ(items[3].kind, UIDrawKind::Slider);
    EXPECT_EQ(items[3].scale, 1.0f);

    // Not interactable: the target graphic is drawn with the disabled tint (0.784 grey, half alpha).
    button->interactable = false;
    items = f.ui.CollectDrawList();
    const Color disabled = Color(1, 0.5f, 0.5f, 1) * ColorBlock().disabledColor;
    EXPECT_EQ(items[0].color, disabled);
    EXPECT_EQ(items[1].color, label->GetComponent<Text>()->color);   // the label is no target graphic
    // Held down: pressed tint while the press lasts.
    button->interactable = true;
    f.ui.ProcessPointer({true, UiFixture::Screen(50, 30), {}});
    EXPECT_EQ(f.ui.CollectDrawList()[0].color, Color(1, 0.5f, 0.5f, 1) * ColorBlock().pressedColor);
    f.ui.ProcessPointer({false, UiFixture::Screen(50, 30), {}});
    EXPECT_EQ(f.ui.CollectDrawList()[0].color, Color(1, 0.5f, 0.5f, 1));
}

}  // namespace

TEST(UIDrawList, TextsScaleWithTheWidgetsAboveThem) {
    // A panel growing into view (its transform scaled from 0 to 1) shows its texts at the same
    // scale as its rectangle, never at full size over a small panel.
    UiFixture f;
    GameObject* canvas = f.MakeCanvas();
    GameObject* panel = f.MakeImage(canvas, Rect(100, 100, 400, 200), "panel");
    f.MakeAt(panel, Rect(100, 100, 400, 200), "label")->AddComponent<Text>()->text = "You won!";
    for (float s : {0.0f, 0.25f, 1.0f}) {
        SCOPED_TRACE(s);
        panel->transform().SetLocalScale(Vector3(s, s, 1.0f));
        const std::vector<UIDrawItem> items = f.ui.CollectDrawList();
        ASSERT_EQ(items.size(), 2u);
        EXPECT_FLOAT_EQ(items[0].rect.height, 200.0f * s);
        EXPECT_FLOAT_EQ(items[1].scale, s);
    }
}
