// GUILayout.h -- automatic placement for the immediate-mode GUI: rows, columns, scroll views, cells.
#pragma once

#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

// Elements are placed in the current group, top to bottom in a vertical group (the default, the
// whole window content or screen) and left to right in a horizontal one, 4 pixels apart. Groups
// and expanding elements share the group's width (or the rest of its height) equally. Placement
// uses the measurements of the window's Layout run in the same frame (GUI::Window); at the top
// level, outside windows, it uses those of the previous frame, so top-level layout settles one
// frame late.
class GUILayout {
public:
    static void BeginHorizontal();
    static void EndHorizontal();
    static void BeginVertical();
    static void EndVertical();
    // A scroll view over the rest of the group; its content is a vertical group as wide as the view
    // (less the vertical scroll bar when the content is taller). Returns the clamped scroll.
    static Vector2 BeginScrollView(Vector2 scroll);
    static void EndScrollView();

    static void Label(const std::string& text);
    static void Box(const std::string& text);
    static bool Button(const std::string& text);
    // Empty space along the group's direction.
    static void Space(float pixels);

    static constexpr float kSpacing = 4.0f;
};

class GUILayoutUtility {
public:
    // A rectangle with width / height = aspect that takes its share of the group's width.
    static Rect GetAspectRect(float aspect);
    // A rectangle of a fixed size.
    static Rect GetRect(float width, float height);
    // The rectangle of the last element placed.
    static Rect GetLastRect();
};
