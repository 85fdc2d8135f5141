// GuiContext.h -- the immediate-mode GUI's state across frames: passes, spaces, events, recording.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Event.h"
#include "platform/ui/GuiFrame.h"

class GUILayoutState;

// One context lives as long as the GUI does (the UI system owns one). Each frame:
// BeginPass(screen size, the frame's event in screen GUI pixels), the OnGUI calls, EndPass()
// which returns the recorded frame. GUI:: calls reach the context of the open pass.
class GuiContext {
public:
    GuiContext();
    ~GuiContext();
    GuiContext(const GuiContext&) = delete;
    GuiContext& operator=(const GuiContext&) = delete;

    void BeginPass(Vector2 screenSize, const Event& event);
    GuiFrame EndPass();
    bool inPass() const { return in_pass_; }
    Vector2 screenSize() const { return screen_size_; }

    // The context of the open pass, or null.
    static GuiContext* Current();

    // --- used by GUI, GUILayout and Event ---
    struct Space {
        Vector2 origin;    // screen position of this space's (0, 0)
        Rect clip;         // visible part, screen pixels
        int windowId = -1;
        bool eventsHere = true;   // the pointer belongs to this space (inside its clip and window)
    };
    Event& event() { return event_; }
    const Space& space() const { return spaces_.back(); }
    // Records `command`, whose rect is in the current space.
    void Record(GuiCommand command);
    Rect ToScreen(const Rect& r) const;
    void PushSpace(Vector2 origin, const Rect& clip, int windowId);
    void PopSpace();
    bool recording() const { return recording_; }

    void RunWindow(int id, const Rect& rect, const std::function<void(int)>& function, const std::string& title);
    Vector2 BeginScrollView(const Rect& position, Vector2 scroll, const Rect& viewRect);
    void EndScrollView();
    bool Button(const Rect& rect, const std::string& text);

    GUILayoutState& layout() { return *layout_; }

private:
    void RefreshEvent();

    bool in_pass_ = false;
    bool recording_ = true;
    Vector2 screen_size_;
    Event raw_;     // the frame's event, screen GUI pixels
    Event event_;   // what the running code sees
    std::vector<Space> spaces_;
    std::vector<GuiCommand> outside_;
    std::vector<std::vector<GuiCommand>> windows_;
    int current_window_ = -1;   // index into windows_ while a window's function runs
    struct WindowRect {
        int id;
        Rect rect;
    };
    std::vector<WindowRect> last_windows_;   // last frame's, bottom to top
    std::vector<WindowRect> this_windows_;
    struct ScrollState {
        Rect screen_view;   // visible area (screen)
        Vector2 scroll;
    };
    std::vector<ScrollState> scrolls_;
    bool press_valid_ = false;
    Vector2 press_point_;   // screen GUI pixels of the last MouseDown
    GUILayoutState* layout_;
};
