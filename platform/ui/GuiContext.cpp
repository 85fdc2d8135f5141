// GuiContext.cpp -- immediate-mode passes: spaces, event routing, windows, scroll views, recording.
#include "platform/ui/GuiContext.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/GUI.h"
#include "platform/ui/GUILayoutState.h"

namespace {
// Runs one frame of the immediate-mode GUI between BeginPass and EndPass. A stack of spaces turns
// local rectangles into screen pixels, clips them and decides whether the running code sees the
// pointer event. A window's function runs twice, first to measure its layout and then to record
// and react. Commands are collected apart for each window and joined in drawing order by EndPass.
// Window rectangles, wheel scrolling and the pressed button carry over to later passes.
GuiContext* g_current = nullptr;

// Rectangles that do not meet give a size of 0, not a negative one: spans 0..10 and 20..30 give x
// 20 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Replaces NaN and infinities by 0, since clamping would let a NaN through.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }
}  // namespace

GuiContext::GuiContext() : layout_(std::make_unique<GUILayoutState>()) {}

GuiContext::~GuiContext() {
    // Keeps Current from returning a destroyed context when a pass was left open.
    if (g_current == this) g_current = nullptr;
}

GuiContext* GuiContext::Current() { return g_current; }

Rect GuiContext::WindowContentArea(Vector2 windowSize) {
    constexpr float kSide = 6.0f;
    constexpr float kTop = GUI::kTitleBarHeight + 4.0f;
    // A window 200 wide leaves 188 for content; one narrower than the two margins gets width 0.
    return {kSide, kTop, std::max(0.0f, windowSize.x - 2.0f * kSide), std::max(0.0f, windowSize.y - kTop - kSide)};
}

void GuiContext::BeginPass(Vector2 screenSize, const Event& event) {
    // A pass left open is closed first and its frame is dropped, but its windows still count as
    // last frame's.
    if (in_pass_) EndPass();
    in_pass_ = true;
    g_current = this;
    screen_size_ = screenSize;
    raw_ = event;
    raw_used_ = event.type == EventType::Used;
    recording_ = true;
    GUI::color = Color::white();
    GUI::depth = 0;
    outside_.clear();
    windows_.clear();
    this_windows_.clear();
    current_window_ = -1;
    scroll_counter_ = button_counter_ = 0;
    // Wheel movement gathered in the previous pass is applied in this one. The explicit clear is
    // needed because a moved-from map has no specified content.
    incoming_scroll_ = std::move(pending_scroll_);
    pending_scroll_.clear();
    if (raw_.button == 0) {
        if (raw_.type == EventType::MouseDown) held_ = true;
        if (raw_.type == EventType::MouseUp) held_ = false;
    }

    pointer_owner_ = kTopLevelScope;
    // Last frame's windows are stored bottom to top, so the reverse search meets the top-most one
    // first. This frame's rectangles are not known yet.
    for (auto it = last_windows_.rbegin(); it != last_windows_.rend(); ++it)
        if (it->rect.Contains(raw_.mousePosition)) {
            pointer_owner_ = it->id;
            break;
        }
    Space top;
    top.clip = Rect(0.0f, 0.0f, screenSize.x, screenSize.y);
    top.eventsHere = pointer_owner_ == kTopLevelScope;
    spaces_.assign(1, top);
    RefreshEvent();
    // Top-level code runs once per pass, so its scope measures and places together, using the tree
    // of the previous pass.
    layout_->BeginScope(kTopLevelScope, top.clip, true, true);
}

GuiFrame GuiContext::EndPass() {
    GuiFrame frame;
    if (!in_pass_) return frame;
    while (layout_->active()) layout_->EndScope();
    layout_->DropUnused();

    // Only commands outside windows are sorted. The stable sort turns depths 0, 5, 0 into 5, 0, 0
    // with the two zeros still in call order.
    std::stable_sort(outside_.begin(), outside_.end(),
                     [](const GuiCommand& a, const GuiCommand& b) { return a.depth > b.depth; });
    frame.commands = std::move(outside_);
    for (auto& w : windows_)
        for (auto& c : w) frame.commands.push_back(std::move(c));
    outside_.clear();
    windows_.clear();
    last_windows_ = std::move(this_windows_);
    this_windows_.clear();
    // Cleared after the calls have run, so that the pressed button can still see the release, and
    // also when that button was not called in this pass.
    if (raw_.type == EventType::MouseUp && raw_.button == 0) has_hot_ = false;
    incoming_scroll_.clear();
    spaces_.clear();
    in_pass_ = false;
    if (g_current == this) g_current = nullptr;
    event_ = Event();
    return frame;
}

// --- spaces and the event the code sees ---

Rect GuiContext::ToScreen(const Rect& r) const {
    const Vector2 o = spaces_.empty() ? Vector2() : space().origin;
    return {r.x + o.x, r.y + o.y, r.width, r.height};
}

bool GuiContext::PointerIn(const Rect& screenRect) const { return screenRect.Contains(raw_.mousePosition); }

bool GuiContext::Hover(const Rect& rect) const {
    if (!in_pass_ || !recording_ || spaces_.empty()) return false;
    // The clip is tested in screen pixels, while the rectangle is tested against the pointer in
    // the current space.
    return space().eventsHere && PointerIn(space().clip) && rect.Contains(event_.mousePosition);
}

// Running code marks only its own copy of the event as used. This has to run before RefreshEvent
// rebuilds that copy, or the mark is lost.
void GuiContext::SyncUsed() {
    if (event_.type == EventType::Used) raw_used_ = true;
}

void GuiContext::RefreshEvent() {
    event_ = raw_;
    if (spaces_.empty()) return;
    event_.mousePosition = raw_.mousePosition - space().origin;
    // Used is tested first, so it wins over Ignore. Events that are not mouse events reach every
    // space.
    if (raw_used_)
        event_.type = EventType::Used;
    else if (raw_.isMouse() && !space().eventsHere)
        event_.type = EventType::Ignore;
}

void GuiContext::PushSpace(const Space& s) {
    SyncUsed();
    spaces_.push_back(s);
    RefreshEvent();
}

void GuiContext::PopSpace() {
    SyncUsed();
    // The bottom space stays until EndPass, so space() is valid for the whole pass.
    if (spaces_.size() > 1) spaces_.pop_back();
    RefreshEvent();
}

void GuiContext::Record(GuiCommand command) {
    // The measuring run turns recording off, so a window's commands are not recorded twice.
    if (!in_pass_ || !recording_) return;
    command.rect = ToScreen(command.rect);
    command.clip = space().clip;
    command.color = GUI::color;
    command.depth = GUI::depth;
    command.windowId = space().windowId;
    if (current_window_ >= 0)
        windows_[static_cast<size_t>(current_window_)].push_back(std::move(command));
    else
        outside_.push_back(std::move(command));
}

// --- windows ---

void GuiContext::RunWindow(int id, const Rect& rect, const std::function<void(int)>& function,
                           const std::string& title) {
    // Windows do not nest: one opened inside a window's function is left out.
    if (!in_pass_ || current_window_ >= 0) return;
    SyncUsed();
    const Rect screen = ToScreen(rect);
    windows_.emplace_back();
    current_window_ = static_cast<int>(windows_.size()) - 1;
    this_windows_.push_back({id, screen});

    GuiCommand frame;
    frame.type = GuiCommandType::Window;
    frame.rect = rect;
    frame.text = title;
    Record(frame);

    const bool known = std::any_of(last_windows_.begin(), last_windows_.end(),
                                   [id](const WindowRect& w) { return w.id == id; });
    Space s;
    s.origin = screen.position();
    s.clip = Intersect(screen, space().clip);
    s.windowId = id;
    // A window that was not there last frame shares the pointer with the top level once.
    s.eventsHere = PointerIn(s.clip) && (pointer_owner_ == id || (!known && pointer_owner_ == kTopLevelScope));
    // Remembers the stack depth, so that scroll views the function leaves open can be closed after
    // each run.
    const size_t base = spaces_.size();
    // Windows number their scroll views and buttons from 0; the outer code goes on with its own
    // numbers afterwards.
    const int saved_scrolls = scroll_counter_;
    const int saved_buttons = button_counter_;
    PushSpace(s);

    if (function) {
        const Rect area = WindowContentArea(screen.size());
        // Measuring run: GUILayout learns the content; nothing is recorded or clicked.
        const Event saved = raw_;
        const bool saved_used = raw_used_;
        // The measuring run sees a Layout event with the real pointer position. The frame's event
        // and its used state are put back before the second run.
        raw_ = Event();
        raw_.type = EventType::Layout;
        raw_.mousePosition = saved.mousePosition;
        raw_used_ = false;
        recording_ = false;
        scroll_counter_ = button_counter_ = 0;
        RefreshEvent();
        layout_->BeginScope(id, area, true, false);
        function(id);
        layout_->EndScope();
        while (spaces_.size() > base + 1) PopSpace();

        raw_ = saved;
        raw_used_ = saved_used;
        recording_ = true;
        // Starting again from 0 gives each call the same key in both runs, as long as the function
        // makes the same calls.
        scroll_counter_ = button_counter_ = 0;
        RefreshEvent();
        // Hands out the rectangles computed by the EndScope just above, so window layout does not
        // lag a frame.
        layout_->BeginScope(id, area, false, true);
        function(id);
        layout_->EndScope();
    }
    while (spaces_.size() > base) PopSpace();
    scroll_counter_ = saved_scrolls;
    button_counter_ = saved_buttons;
    current_window_ = -1;
}

// --- scroll views ---

Vector2 GuiContext::BeginScrollView(const Rect& position, Vector2 scroll, const Rect& viewRect) {
    if (!in_pass_) return scroll;
    constexpr float sb = GUI::kScrollBarWidth;
    const Rect screen = ToScreen(position);
    bool need_h = viewRect.width > position.width;
    bool need_v = viewRect.height > position.height;
    // One bar can force the other: content exactly as tall as the view needs a vertical bar once a
    // horizontal one takes part of the height.
    if (need_h && !need_v) need_v = viewRect.height > position.height - sb;
    if (need_v && !need_h) need_h = viewRect.width > position.width - sb;
    const Vector2 visible(std::max(0.0f, position.width - (need_v ? sb : 0.0f)),
                          std::max(0.0f, position.height - (need_h ? sb : 0.0f)));
    const Vector2 max_scroll(std::max(0.0f, viewRect.width - visible.x), std::max(0.0f, viewRect.height - visible.y));

    const Key key{space().windowId, scroll_counter_++};
    scroll = Vector2(Finite(scroll.x), Finite(scroll.y));
    // Wheel movement is taken only while recording; the measuring run would otherwise use it up.
    if (recording_) {
        auto it = incoming_scroll_.find(key);
        if (it != incoming_scroll_.end()) {
            scroll += it->second;
            incoming_scroll_.erase(it);
        }
    }
    // The measuring run of a window has no real rectangles yet: it hands the scroll back as given.
    if (recording_) {
        scroll.x = std::clamp(scroll.x, 0.0f, max_scroll.x);
        scroll.y = std::clamp(scroll.y, 0.0f, max_scroll.y);
    }

    GuiCommand c;
    c.type = GuiCommandType::ScrollView;
    c.rect = position;
    c.viewRect = viewRect;
    c.scroll = scroll;
    Record(c);

    Space s;
    // With the view at y 40, content starting at 0 and a scroll of 30, the origin is y 10, so
    // content at y 30 appears at the view's top edge.
    s.origin = screen.position() - viewRect.position() - scroll;
    // Uses the visible size without the scroll bars, so content neither draws over them nor gets
    // pointer events there.
    s.clip = Intersect(space().clip, Rect(screen.x, screen.y, visible.x, visible.y));
    s.windowId = space().windowId;
    s.eventsHere = space().eventsHere && PointerIn(s.clip);
    s.scroll = true;
    s.key = key;
    s.maxScroll = max_scroll;
    PushSpace(s);
    return scroll;
}

void GuiContext::EndScrollView() {
    // An end call without an open view does nothing, and a window's function cannot close a view
    // opened outside it.
    if (!in_pass_ || !space().scroll) return;
    SyncUsed();
    // A copy, because PopSpace removes the entry.
    const Space closing = space();
    PopSpace();
    // The wheel scrolls the innermost view under the pointer that can scroll; outer views see it used.
    const bool can_scroll = closing.maxScroll.x > 0.0f || closing.maxScroll.y > 0.0f;
    // From here space() is the surrounding space. A view whose content fits leaves the wheel to
    // the view around it; one that can scroll uses the wheel even at its limit.
    if (recording_ && !raw_used_ && raw_.type == EventType::ScrollWheel && space().eventsHere && can_scroll &&
        PointerIn(closing.clip)) {
        // Stored for the next pass, since this pass has already placed and recorded the content.
        pending_scroll_[closing.key] += raw_.delta * GUI::kWheelStep;
        raw_used_ = true;
        RefreshEvent();
    }
}

// --- controls ---

bool GuiContext::Button(const Rect& rect, const std::string& text) {
    if (!in_pass_) return false;
    const Key key{space().windowId, button_counter_++};
    const bool over = rect.Contains(event_.mousePosition);
    bool clicked = false;
    if (event_.button == 0) {
        // A press only makes the button hot. The click is reported on release, and only if the
        // pointer is still over the same button; a release beside it is used up without a click.
        if (event_.type == EventType::MouseDown && over) {
            has_hot_ = true;
            hot_ = key;
            event_.Use();
        } else if (event_.type == EventType::MouseUp && has_hot_ && hot_ == key) {
            clicked = over;
            event_.Use();
        }
    }
    GuiCommand c;
    c.type = GuiCommandType::Button;
    c.rect = rect;
    c.text = text;
    // Relies on held_ and not on the event type, so the button stays active in passes that bring
    // no mouse event.
    c.active = held_ && has_hot_ && hot_ == key && rect.Contains(raw_.mousePosition - space().origin);
    Record(c);
    return clicked;
}
