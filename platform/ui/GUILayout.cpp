// GUILayout.cpp -- layout calls: ask the scope for a rectangle, then draw with GUI.
#include "platform/ui/GUILayout.h"

#include <cmath>

#include "platform/ui/GUI.h"
#include "platform/ui/GUILayoutState.h"
#include "platform/ui/GuiContext.h"

namespace {
using Kind = GUILayoutState::Kind;

GUILayoutState* State() {
    GuiContext* ctx = GuiContext::Current();
    // Null both outside a pass and in a pass whose layout is not active; the callers below treat
    // the two cases alike.
    return ctx && ctx->layout().active() ? &ctx->layout() : nullptr;
}

GUILayoutState::Placed Next(Kind kind, Vector2 natural = Vector2(), bool expandWidth = false, float aspect = 0.0f) {
    GUILayoutState* s = State();
    // Without a layout the result is a default Placed, and Label, Box and Button still pass its
    // rectangle on to GUI.
    if (!s) return {};
    GUILayoutState::Request r;
    r.kind = kind;
    r.natural = natural;
    r.expandWidth = expandWidth;
    r.aspect = aspect;
    return s->Next(r);
}

void End() {
    if (GUILayoutState* s = State()) s->EndGroup();
}
}  // namespace

void GUILayout::BeginHorizontal() { Next(Kind::Horizontal, {}, true); }
void GUILayout::EndHorizontal() { End(); }
void GUILayout::BeginVertical() { Next(Kind::Vertical, {}, true); }
void GUILayout::EndVertical() { End(); }

Vector2 GUILayout::BeginScrollView(Vector2 scroll) {
    // EndScrollView makes the same check, so without a layout neither half of the pair reaches GUI
    // and its begin and end calls stay matched.
    if (!State()) return scroll;
    // The group is opened first because the GUI view needs both results: the visible rectangle and
    // the content rectangle.
    const GUILayoutState::Placed p = Next(Kind::ScrollView, {}, true);
    return GUI::BeginScrollView(p.rect, scroll, p.viewRect);
}

void GUILayout::EndScrollView() {
    if (!State()) return;
    End();
    GUI::EndScrollView();
}

void GUILayout::Label(const std::string& text) { GUI::Label(Next(Kind::Element, GUI::skin.label.CalcSize(text)).rect, text); }

void GUILayout::Box(const std::string& text) { GUI::Box(Next(Kind::Element, GUI::skin.box.CalcSize(text)).rect, text); }

bool GUILayout::Button(const std::string& text) {
    return GUI::Button(Next(Kind::Element, GUI::skin.button.CalcSize(text)).rect, text);
}

void GUILayout::Space(float pixels) {
    GUILayoutState* s = State();
    if (!s) return;
    // Negative, infinite and NaN amounts become 0, but the element is still requested from the
    // layout.
    const float p = std::isfinite(pixels) && pixels > 0.0f ? pixels : 0.0f;
    // The gap runs along the current group's direction: Space(10) asks for 10 by 0 in a horizontal
    // group and 0 by 10 in any other.
    Next(Kind::Element, s->currentGroup() == Kind::Horizontal ? Vector2(p, 0.0f) : Vector2(0.0f, p));
}

Rect GUILayoutUtility::GetAspectRect(float aspect) {
    // A non-positive or non-finite aspect gives a rectangle with no height.
    const float a = std::isfinite(aspect) && aspect > 0.0f ? aspect : 0.0f;
    // The natural size stays zero; the request carries only the wish to expand in width and the
    // aspect.
    return Next(Kind::Element, {}, true, a).rect;
}

Rect GUILayoutUtility::GetRect(float width, float height) {
    // Each side is checked on its own, so a NaN width with height 20 requests 0 by 20.
    const float w = std::isfinite(width) && width > 0.0f ? width : 0.0f;
    const float h = std::isfinite(height) && height > 0.0f ? height : 0.0f;
    return Next(Kind::Element, {w, h}).rect;
}

Rect GUILayoutUtility::GetLastRect() {
    GUILayoutState* s = State();
    return s ? s->lastRect() : Rect();
}
