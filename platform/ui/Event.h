// Event.h -- the pointer event the immediate-mode GUI is handling in the current pass.
#pragma once

#include "platform/math/Vector2.h"

enum class EventType {
    MouseDown,
    MouseUp,
    MouseMove,
    MouseDrag,
    ScrollWheel,
    Repaint,
    Layout,
    Used,     // a control took the event (Use()); nothing else should react to it
    Ignore,   // the event is not for the code being run (outside its window or scroll view)
};

// One event per GUI pass. mousePosition is in the coordinates of the code being run: screen GUI
// pixels (origin top-left, y down) at the top level, window space (origin at the window's
// top-left corner) inside GUI::Window, content space inside a scroll view.
class Event {
public:
    EventType type = EventType::Ignore;
    Vector2 mousePosition;
    // 0 primary (left button or touch), 1 secondary, 2 middle.
    int button = 0;
    // Pointer movement for MouseDrag and MouseMove; wheel steps (y > 0 scrolls down) for ScrollWheel.
    Vector2 delta;

    bool isMouse() const {
        return type == EventType::MouseDown || type == EventType::MouseUp || type == EventType::MouseMove ||
               type == EventType::MouseDrag || type == EventType::ScrollWheel;
    }
    // Marks the event as taken.
    void Use() { type = EventType::Used; }

    // The event of the running GUI pass; outside a pass, an event of type Ignore.
    static Event& current();
};
