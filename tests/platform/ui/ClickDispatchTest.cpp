// ClickDispatchTest.cpp -- which control a press and release reach, and how often.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

// A button over GUI (100, 100)-(300, 150) with an image as its raycast target, counting clicks.
struct ButtonScene : UiFixture {
    GameObject* canvas = MakeCanvas();
    GameObject* obj = MakeImage(canvas, Rect(100, 100, 200, 50), "button");
    Button* button = obj->AddComponent<Button>();
    int clicks = 0;
    ButtonScene() {
        button->onClick.AddListener([this] { ++clicks; });
    }
    void Press(float x, float y) { ui.ProcessPointer({true, Screen(x, y), {}}); }
    void Release(float x, float y) { ui.ProcessPointer({false, Screen(x, y), {}}); }
};

TEST(ClickDispatch, PressAndReleaseOverAButtonInvokesItOnce) {
    ButtonScene s;
    s.Press(150, 120);
    EXPECT_EQ(s.clicks, 0);   // a press alone clicks nothing
    EXPECT_EQ(s.button->currentSelectionState(), SelectionState::Pressed);
    s.ui.ProcessPointer({true, UiFixture::Screen(160, 125), {}});   // held and moved, still over it
    s.Release(160, 125);
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(s.button->currentSelectionState(), SelectionState::Normal);
    // Another release without a press does nothing more.
    s.Release(160, 125);
    EXPECT_EQ(s.clicks, 1);
}

TEST(ClickDispatch, PressAndReleaseNotBothOverTheButtonDoNotClick) {
    ButtonScene s;
    s.Press(50, 50);      // outside: nothing under the pointer
    s.Release(150, 120);  // inside
    EXPECT_EQ(s.clicks, 0);
    s.Press(150, 120);    // inside
    s.Release(400, 400);  // dragged off before release
    EXPECT_EQ(s.clicks, 0);
}

TEST(ClickDispatch, NonInteractableButtonSwallowsTheClick) {
    ButtonScene s;
    s.button->interactable = false;
    GameObject* below = s.MakeImage(s.canvas, Rect(0, 0, 640, 360), "below");
    // `below` was created later, so it is on top: put the button last again.
    s.obj->transform().SetParent(nullptr);
    s.obj->transform().SetParent(&s.canvas->transform(), false);
    Button* under = below->AddComponent<Button>();
    int under_clicks = 0;
    under->onClick.AddListener([&] { ++under_clicks; });

    EXPECT_EQ(s.ui.ClickAt(UiFixture::Screen(150, 120)), s.button);   // taken by the disabled one
    EXPECT_EQ(s.clicks, 0);
    EXPECT_EQ(under_clicks, 0);   // and not passed through to the one below
    EXPECT_FALSE(s.ui.Click(*s.button));
    EXPECT_EQ(s.button->currentSelectionState(), SelectionState::Disabled);
    s.button->interactable = true;
    EXPECT_TRUE(s.ui.Click(*s.button));
    EXPECT_EQ(s.clicks, 1);
}

TEST(ClickDispatch, TopMostTargetWinsByHierarchyThenCanvasOrder) {
    ButtonScene s;
    // A second button overlapping the first, later in the hierarchy: drawn over it.
    GameObject* over = s.MakeImage(s.canvas, Rect(200, 100, 200, 50), "over");
    auto* top = over->AddComponent<Button>();
    int top_clicks = 0;
    top->onClick.AddListener([&] { ++top_clicks; });
    EXPECT_EQ(s.ui.ClickAt(UiFixture::Screen(250, 120)), top);   // overlap
    EXPECT_EQ(s.ui.ClickAt(UiFixture::Screen(150, 120)), s.button);   // only the first
    EXPECT_EQ(top_clicks, 1);
    EXPECT_EQ(s.clicks, 1);

    // A canvas with a higher sorting order draws over both.
    GameObject* popup = s.MakeCanvas(5, "popup");
    s.MakeImage(popup, Rect(0, 0, 1280, 720), "curtain");   // a full-screen image, no control
    EXPECT_EQ(s.ui.ClickAt(UiFixture::Screen(250, 120)), nullptr);
    EXPECT_EQ(top_clicks, 1);   // swallowed by the curtain
    EXPECT_TRUE(s.ui.IsPointerOverUI(UiFixture::Screen(5, 5)));

    // With a lower order the curtain goes under and hands clicks back.
    popup->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(s.ui.ClickAt(UiFixture::Screen(250, 120)), top);
    EXPECT_EQ(top_clicks, 2);
}

TEST(ClickDispatch, ClicksReachTheButtonThroughItsChildGraphics) {
    ButtonScene s;
    // The label over the button is hit first and passes the click up to the button.
    GameObject* label = s.MakeAt(s.obj, Rect(110, 110, 50, 20), "label");
    label->AddComponent<Text>()->text = "OK";
    EXPECT_EQ(s.ui.ClickAt(UiFixture::Screen(120, 115)), s.button);
    EXPECT_EQ(s.clicks, 1);
}

TEST(ClickDispatch, HiddenWidgetsNeitherClickNorBlock) {
    struct Case {
        const char* what;
        void (*hide)(ButtonScene&);
    } cases[] = {
        {"object inactive", [](ButtonScene& s) { s.obj->SetActive(false); }},
        {"parent inactive", [](ButtonScene& s) { s.canvas->SetActive(false); }},
        {"canvas disabled", [](ButtonScene& s) { s.canvas->GetComponent<Canvas>()->SetEnabled(false); }},
        {"image disabled", [](ButtonScene& s) { s.obj->GetComponent<Image>()->SetEnabled(false); }},
        {"not a raycast target", [](ButtonScene& s) { s.obj->GetComponent<Image>()->raycastTarget = false; }},
    };
    for (const Case& c : cases) {
        ButtonScene s;
        c.hide(s);
        EXPECT_EQ(s.ui.ClickAt(UiFixture::Screen(150, 120)), nullptr) << c.what;
        EXPECT_EQ(s.clicks, 0) << c.what;
        EXPECT_FALSE(s.ui.IsPointerOverUI(UiFixture::Screen(150, 120))) << c.what;
    }
}

TEST(ClickDispatch, ANestedDisabledCanvasHidesItsSubtree) {
    ButtonScene s;
    GameObject* inner = s.t.scene().CreateObject("inner", &s.canvas->transform());
    inner->AddComponent<Canvas>();
    s.obj->transform().SetParent(&inner->transform(), false);
    EXPECT_TRUE(s.ui.IsPointerOverUI(UiFixture::Screen(150, 120)));
    inner->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(s.ui.IsPointerOverUI(UiFixture::Screen(150, 120)));
    EXPECT_FALSE(s.ui.Click(*s.button));
}

TEST(ClickDispatch, ToggleFlipsOnClickAndNotifiesEachChange) {
    UiFixture f;
    GameObject* canvas = f.MakeCanvas();
    GameObject* obj = f.MakeImage(canvas, Rect(10, 10, 40, 40), "toggle");
    GameObject* check = f.MakeImage(obj, Rect(15, 15, 30, 30), "check");
    auto* toggle = obj->AddComponent<Toggle>();
    toggle->graphic = check->GetComponent<Image>();
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    f.ui.ClickAt(UiFixture::Screen(20, 20));   // on the check mark: passes up to the toggle
    f.ui.ClickAt(UiFixture::Screen(48, 48));   // on the box
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->GetComponent<Image>()->enabled());
}

TEST(ClickDispatch, EngineFramesReadThePointerSourceOncePerFrame) {
    UiFixture f;
    GameObject* canvas = f.MakeCanvas();
    GameObject* obj = f.MakeImage(canvas, Rect(0, 0, 100, 100));
    auto* button = obj->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* ui = f.t.engine().AddSystem(std::make_unique<UISystem>());
    PointerSample pointer;
    ui->SetPointerSource([&] { return pointer; });
    pointer = {true, UiFixture::Screen(50, 50), {}};
    f.t.Step(3);   // held for three frames: one press
    EXPECT_EQ(clicks, 0);
    pointer.down = false;
    f.t.Step(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
