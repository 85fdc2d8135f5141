// UiFixture.h -- a test scene with a 1280x720 screen and canvases in plain pixels.
#pragma once

#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "tests/support/TestEngine.h"

class UiFixture {
public:
    static constexpr float kWidth = 1280.0f;
    static constexpr float kHeight = 720.0f;

    UiFixture() { ui.SetScreenSize({kWidth, kHeight}); }

    // A canvas of one pixel per unit, so GUI rectangles below are exact pixels.
    GameObject* MakeCanvas(int sortingOrder = 0, const std::string& name = "canvas") {
        GameObject* g = t.scene().CreateObject(name);
        Canvas* c = g->AddComponent<Canvas>();
        c->scaleMode = CanvasScaleMode::ConstantPixelSize;
        c->sortingOrder = sortingOrder;
        return g;
    }

    // An object under `parent` covering `gui` (GUI pixels: origin top-left, y down).
    GameObject* MakeAt(GameObject* parent, const Rect& gui, const std::string& name = "widget") {
        GameObject* g = t.scene().CreateObject(name, &parent->transform());
        RectTransform* rt = g->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = Vector2(0.0f, 0.0f);
        rt->sizeDelta = gui.size();
        rt->SetAnchoredPosition({gui.x, kHeight - gui.y - gui.height});
        return g;
    }

    // An object with an Image, the usual raycast target.
    GameObject* MakeImage(GameObject* parent, const Rect& gui, const std::string& name = "image") {
        GameObject* g = MakeAt(parent, gui, name);
        g->AddComponent<Image>();
        return g;
    }

    // A screen point (origin bottom-left, y up) from a GUI point.
    static Vector2 Screen(float guiX, float guiY) { return {guiX, kHeight - guiY}; }

    TestEngine t;
    UISystem ui;
};
