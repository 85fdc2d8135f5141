// GuiContext.h -- the immediate-mode GUI's state across frames: passes, spaces, events, recording.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Event.h"
#include "platform/ui/GuiFrame.h"

class GUILayoutState;

// One context lives as long as the GUI does (the UI system owns one; tests make their own).
// Each frame: BeginPass(screen size, the frame's event in screen GUI pixels), the OnGUI calls,
// EndPass(), which returns the recorded frame. GUI:: calls reach the context of the open pass.
//
// Event routing: a pointer event reaches the code of a window only when the pointer is over that
// window (the top-most one where windows overlapped last frame), and the top-level code only when
// it is over no window; inside a scroll view only when it is over the view's visible part.
// Elsewhere the event reads as Ignore. Once used (Event::Use), it reads as Used everywhere.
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

    // --- the calls behind GUI:: ---
    Event& event() { return event_; }
    void Record(GuiCommand command);   // command.rect in the current space
    void RunWindow(int id, const Rect& rect, const std::function<void(int)>& function, const std::string& title);
    Vector2 BeginScrollView(const Rect& position, Vector2 scroll, const Rect& viewRect);
    void EndScrollView();
    bool Button(const Rect& rect, const std::string& text);
    bool Hover(const Rect& rect) const;

    GUILayoutState& layout() { return *layout_; }

    // Where window content starts and ends, inside the window's rectangle (window space).
    static Rect WindowContentArea(Vector2 windowSize);
    static constexpr int kTopLevelScope = -2147483647;

private:
    using Key = std::pair<int, int>;   // (window id, sequence number of the call in that window)
    struct Space {
        Vector2 origin;     // screen position of this space's (0, 0)
        Rect clip;          // visible part, screen pixels
        int windowId = -1;
        bool eventsHere = true;
        // Scroll views only: identity and how far the content can scroll.
        bool scroll = false;
        Key key;
        Vector2 maxScroll;
    };
    struct WindowRect {
        int id;
        Rect rect;
    };

    const Space& space() const { return spaces_.back(); }
    Rect ToScreen(const Rect& r) const;
    void PushSpace(const Space& space);
    void PopSpace();
    void RefreshEvent();
    void SyncUsed();
    bool PointerIn(const Rect& screenRect) const;

    bool in_pass_ = false;
    bool recording_ = true;
    Vector2 screen_size_;
    Event raw_;               // the frame's event, screen GUI pixels
    bool raw_used_ = false;
    Event event_;             // what the running code sees
    std::vector<Space> spaces_;
    std::vector<GuiCommand> outside_;
    std::vector<std::vector<GuiCommand>> windows_;
    int current_window_ = -1;   // index into windows_ while a window's function runs
    std::vector<WindowRect> last_windows_;   // last frame's, bottom to top
    std::vector<WindowRect> this_windows_;
    int pointer_owner_ = kTopLevelScope;     // the window under the pointer, by last frame's
    int scroll_counter_ = 0;
    int button_counter_ = 0;
    std::map<Key, Vector2> incoming_scroll_;   // wheel scrolling applied in this pass
    std::map<Key, Vector2> pending_scroll_;    // wheel scrolling for the next pass
    bool held_ = false;                        // the primary pointer is down
    bool has_hot_ = false;                     // a button was pressed and not yet released
    Key hot_;
    std::unique_ptr<GUILayoutState> layout_;
};
