// WidgetValueTest.cpp -- slider, dropdown, toggle, progress bar and image values and notifications.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIEvent.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Slider, ClampsAndRoundsEveryValueSet) {
    Slider s;
    s.SetMaxValue(200);
    s.SetMinValue(20);
    struct Case {
        bool whole;
        float in;
        float out;
    } cases[] = {
        {false, 80.25f, 80.25f},
        {false, 500.0f, 200.0f},   // above the maximum
        {false, -3.0f, 20.0f},     // below the minimum
        {false, kNaN, 20.0f},      // NaN takes the minimum
        {true, 80.25f, 80.0f},
        {true, 80.5f, 81.0f},      // halves round away from zero
        {true, 199.7f, 200.0f},
    };
    for (const Case& c : cases) {
        s.SetWholeNumbers(c.whole);
        s.SetValue(c.in);
        EXPECT_EQ(s.value(), c.out) << c.in << (c.whole ? " whole" : "");
    }
}

TEST(Slider, NotifiesOnlyRealChangesAndNotWhenAskedNotTo) {
    Slider s;
    s.SetMaxValue(100);
    std::vector<float> seen;
    s.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s.SetValue(80);
    s.SetValue(80);          // unchanged: no call
    s.SetValue(1000);        // clamped to 100: a change
    s.SetValue(100);         // the same clamped value: none
    s.SetValueWithoutNotify(10);
    s.SetMaxValue(5);        // re-clamps 10 to 5 and says so
    EXPECT_EQ(seen, (std::vector<float>{80, 100, 5}));
    EXPECT_EQ(s.normalizedValue(), 1.0f);
}

TEST(Slider, PointerPressAndDragSetTheValueAlongTheTrack) {
    UiFixture f;
    GameObject* obj = f.MakeImage(f.MakeCanvas(), Rect(100, 100, 200, 20), "slider");
    auto* slider = obj->AddComponent<Slider>();
    slider->SetMaxValue(300);
    slider->SetMinValue(20);
    slider->SetWholeNumbers(true);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    f.ui.ProcessPointer({true, UiFixture::Screen(150, 110), {}});   // a quarter in: 20 + 280 / 4
    f.ui.ProcessPointer({true, UiFixture::Screen(250, 110), {}});   // three quarters: 230
    f.ui.ProcessPointer({true, UiFixture::Screen(900, 300), {}});   // far past the end: the maximum
    f.ui.ProcessPointer({false, UiFixture::Screen(900, 300), {}});
    EXPECT_EQ(seen, (std::vector<float>{90, 230, 300}));
    slider->interactable = false;
    f.ui.ProcessPointer({true, UiFixture::Screen(100, 110), {}});
    EXPECT_EQ(slider->value(), 300.0f);   // a disabled slider does not move
}

TEST(Toggle, SettingFromCodeNotifiesUnlessAskedNotTo) {
    Toggle t;
    std::vector<bool> seen;
    t.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    EXPECT_TRUE(t.isOn());   // on when created
    t.SetIsOn(true);         // unchanged
    t.SetIsOn(false);
    t.SetIsOnWithoutNotify(true);
    t.SetIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

TEST(Dropdown, ValueClampsToTheOptionsNotifiesAndRefreshesTheCaption) {
    UiFixture f;
    GameObject* obj = f.MakeImage(f.MakeCanvas(), Rect(0, 0, 100, 30), "size");
    GameObject* caption = f.MakeAt(obj, Rect(0, 0, 100, 30), "caption");
    auto* d = obj->AddComponent<Dropdown>();
    d->options = {"Small", "Medium", "Large"};
    d->captionText = caption->AddComponent<Text>();
    d->RefreshShownValue();
    EXPECT_EQ(caption->GetComponent<Text>()->text, "Small");
    std::vector<int> seen;
    d->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    d->SetValue(2);
    d->SetValue(7);    // clamped to 2: no change
    d->SetValue(-1);   // clamped to 0
    d->SetValueWithoutNotify(1);
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
    EXPECT_EQ(caption->GetComponent<Text>()->text, "Medium");   // refreshed without notifying
    d->options = {"Small"};
    EXPECT_EQ(d->value(), 0);   // the list shrank under the chosen index
    d->options.clear();
    d->RefreshShownValue();
    EXPECT_EQ(d->shownText(), "");   // an emptied list shows nothing and reads no option
}

TEST(Dropdown, ClickOpensTheListAndAClickOnAnEntryPicksIt) {
    UiFixture f;
    GameObject* obj = f.MakeImage(f.MakeCanvas(), Rect(100, 100, 120, 30), "size");
    auto* d = obj->AddComponent<Dropdown>();
    d->options = {"3", "4", "5"};
    std::vector<int> seen;
    d->onValueChanged.AddListener([&](int v) { seen.push_back(v); });

    EXPECT_EQ(f.ui.ClickAt(UiFixture::Screen(150, 110)), d);
    ASSERT_TRUE(d->IsExpanded());
    // Entries below it, each as tall as the dropdown: option 2 spans y 190..220.
    const std::vector<UIDrawItem> items = f.ui.CollectDrawList();
    ASSERT_EQ(items.back().kind, UIDrawKind::DropdownItem);
    EXPECT_EQ(items.back().rect, Rect(100, 190, 120, 30));
    EXPECT_EQ(items.back().text, "5");
    f.ui.ClickAt(UiFixture::Screen(150, 200));
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(seen, (std::vector<int>{2}));

    // Open again and press elsewhere: the list closes and nothing changes or clicks.
    f.ui.ClickAt(UiFixture::Screen(150, 110));
    EXPECT_TRUE(f.ui.IsPointerOverUI(UiFixture::Screen(1000, 600)));   // the open list blocks the screen
    EXPECT_EQ(f.ui.ClickAt(UiFixture::Screen(1000, 600)), nullptr);
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(seen, (std::vector<int>{2}));

    // Press on an entry and release on another: no pick.
    f.ui.ClickAt(UiFixture::Screen(150, 110));
    f.ui.ProcessPointer({true, UiFixture::Screen(150, 140), {}});
    f.ui.ProcessPointer({false, UiFixture::Screen(150, 200), {}});
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(seen, (std::vector<int>{2}));
}

TEST(ProgressBar, ClampsTheShownValueAndGivesTheFillFraction) {
    ProgressBar bar;
    struct Case {
        float value, maximum, shown, fraction;
    } cases[] = {
        {0, 340, 0, 0},
        {75, 150, 75, 0.5f},
        {151, 150, 150, 1},      // the loading counter ends one past its maximum
        {-12.5f, 80, 0, 0},      // a killing hit leaves HP below zero
        {10, 0, 0, 0},           // no maximum: empty
        {kNaN, 100, 0, 0},
    };
    for (const Case& c : cases) {
        bar.Set(c.value, c.maximum);
        EXPECT_EQ(bar.value(), c.shown) << c.value << " of " << c.maximum;
        EXPECT_EQ(bar.fraction(), c.fraction) << c.value << " of " << c.maximum;
    }
    // Setting the maximum later re-clamps what was set.
    bar.SetValue(120);
    bar.SetMaximum(100);
    EXPECT_EQ(bar.value(), 100.0f);
    bar.SetMaximum(240);
    EXPECT_EQ(bar.fraction(), 0.5f);
}

TEST(ProgressBar, PortraitGoesToItsImage) {
    UiFixture f;
    GameObject* obj = f.MakeAt(f.MakeCanvas(), Rect(0, 0, 200, 20), "hp");
    GameObject* face = f.MakeImage(obj, Rect(0, 0, 20, 20), "face");
    auto* bar = obj->AddComponent<ProgressBar>();
    bar->portraitImage = face->GetComponent<Image>();
    auto sprite = std::make_shared<Sprite>();
    bar->SetPortrait(sprite);
    EXPECT_EQ(bar->portrait(), sprite);
    EXPECT_EQ(face->GetComponent<Image>()->sprite, sprite);
}

TEST(Image, FillAmountStaysWithinZeroAndOne) {
    Image image;
    const float in[] = {0.25f, 2.0f, -1.0f, kNaN};
    const float out[] = {0.25f, 1.0f, 0.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        image.SetFillAmount(in[i]);
        EXPECT_EQ(image.fillAmount(), out[i]) << i;
    }
}

TEST(UIEvent, HandlersChangedDuringInvokeApplyFromTheNextInvoke) {
    UIEvent<int> e;
    std::vector<int> calls;
    bool added = false;
    e.AddListener([&](int v) {
        calls.push_back(v);
        if (!added) e.AddListener([&](int w) { calls.push_back(10 * w); });
        added = true;
    });
    e.Invoke(1);   // the handler added during the call does not run in it
    EXPECT_EQ(calls, (std::vector<int>{1}));
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 20}));

    // Clearing the list from a handler still lets the rest of this call's list run.
    e.RemoveAllListeners();
    calls.clear();
    e.AddListener([&](int) { e.RemoveAllListeners(); });
    e.AddListener([&](int v) { calls.push_back(v); });
    e.Invoke(3);
    EXPECT_EQ(calls, (std::vector<int>{3}));
    EXPECT_EQ(e.GetListenerCount(), 0);
    e.AddListener(nullptr);   // an empty handler is not kept
    EXPECT_EQ(e.GetListenerCount(), 0);
}

}  // namespace
