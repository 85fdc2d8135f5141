// ScriptInputSource.cpp -- applying due steps and reporting the held state each frame.
#include "platform/input/ScriptInputSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/input/InputFrame.h"
#include "platform/input/InputScriptParser.h"
#include "platform/services/Screen.h"

namespace {
// A step is due when the clock is within this of its time, so that "at 1.5" fires in the frame
// whose summed frame times land a rounding error short of 1.5.
constexpr float kDueSlack = 1e-5f;
// A touch step's position in pixels; fractions scale by the screen as it is when the step plays.
Vector2 Pixels(const ScriptedInputEvent& step) {
    if (!step.screenFraction) return step.value;
    // On a 1280 by 720 screen the fraction (0.5, 0.25) becomes pixel (640, 180).
    return Vector2(step.value.x * static_cast<float>(Screen::width), step.value.y * static_cast<float>(Screen::height));
}

}  // namespace

bool ScriptInputSource::LoadText(std::string_view text, std::string* error) {
    // Parsing into a local first is what leaves the running timeline untouched when a line is bad.
    InputScriptParse parsed = ParseInputScript(text);
    if (!parsed.error.empty()) {
        if (error) *error = parsed.error;
        return false;
    }
    // The callback is taken out before the reset below, which would otherwise wipe it along with
    // the steps, the play position and everything still held.
    std::function<void(const std::string&)> look_at = std::move(onLookAt);
    *this = ScriptInputSource();
    onLookAt = std::move(look_at);
    steps_ = std::move(parsed.events);
    return true;
}

bool ScriptInputSource::LoadFile(const std::string& path, std::string* error) {
    // A directory opens as a stream on Linux and reads as nothing; it must not pass for an
    // empty script.
    std::error_code ec;
    std::ifstream in(path, std::ios::binary);
    // The overload taking ec reports a failed lookup as false instead of throwing, so a missing
    // path ends in the same error.
    if (!in || !std::filesystem::is_regular_file(path, ec)) {
        if (error) *error = path + ": cannot read the input script";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        if (error) *error = path + ": cannot read the input script";
        return false;
    }
    std::string why;
    if (!LoadText(text.str(), &why)) {
        if (error) *error = path + ": " + why;
        return false;
    }
    return true;
}

// The search starts at next_, so a step whose time has already passed still plays. With steps at
// 1, 2 and 5 and two of them played, one added at 1.5 lands just before 5 and takes effect at the
// next Sample.
ScriptInputSource& ScriptInputSource::Add(ScriptedInputEvent step) {
    // Insert after every step not later than it; steps already played stay where they are.
    auto pos = std::upper_bound(steps_.begin() + static_cast<std::ptrdiff_t>(next_), steps_.end(), step.at,
                                [](float at, const ScriptedInputEvent& s) { return at < s.at; });
    steps_.insert(pos, std::move(step));
    return *this;
}

ScriptInputSource& ScriptInputSource::Axis(float at, std::string name, float value) {
    // The braces fill ScriptedInputEvent by position, here and in the builders below, so its field
    // order must not change. The last 0 is the line; screenFraction keeps its default of false.
    return Add({at, ScriptedInputAction::Axis, std::move(name), KeyCode::None, 0, {value, 0.0f}, 0});
}

ScriptInputSource& ScriptInputSource::Press(float at, std::string button) {
    return Add({at, ScriptedInputAction::Press, std::move(button), KeyCode::None, 0, {}, 0});
}

ScriptInputSource& ScriptInputSource::Release(float at, std::string button) {
    return Add({at, ScriptedInputAction::Release, std::move(button), KeyCode::None, 0, {}, 0});
}

ScriptInputSource& ScriptInputSource::Tap(float at, std::string button) {
    return Add({at, ScriptedInputAction::Tap, std::move(button), KeyCode::None, 0, {}, 0});
}

ScriptInputSource& ScriptInputSource::Key(float at, KeyCode key) {
    return Add({at, ScriptedInputAction::Key, {}, key, 0, {}, 0});
}

ScriptInputSource& ScriptInputSource::KeyDown(float at, KeyCode key) {
    return Add({at, ScriptedInputAction::KeyDown, {}, key, 0, {}, 0});
}

ScriptInputSource& ScriptInputSource::KeyUp(float at, KeyCode key) {
    return Add({at, ScriptedInputAction::KeyUp, {}, key, 0, {}, 0});
}

ScriptInputSource& ScriptInputSource::Look(float at, float dx, float dy) {
    return Add({at, ScriptedInputAction::Look, {}, KeyCode::None, 0, {dx, dy}, 0});
}

// The action is stored as given, so callers pass MouseDown, MouseUp or MouseClick; another action
// would read the fields differently.
ScriptInputSource& ScriptInputSource::Mouse(float at, int button, ScriptedInputAction action) {
    return Add({at, action, {}, KeyCode::None, button, {}, 0});
}

ScriptInputSource& ScriptInputSource::MoveMouse(float at, Vector2 position) {
    return Add({at, ScriptedInputAction::MouseMove, {}, KeyCode::None, 0, position, 0});
}

// The position is in pixels, since screenFraction stays false, and TouchCanceled ignores it.
ScriptInputSource& ScriptInputSource::Finger(float at, int fingerId, ScriptedInputAction action, Vector2 position) {
    return Add({at, action, {}, KeyCode::None, fingerId, position, 0});
}

// With 3 of 5 steps played, 3 are dropped and next_ becomes 0. With all 5 played, 4 are dropped
// and next_ becomes 1 of 1, so finished() stays true.
void ScriptInputSource::DiscardPlayed() {
    // The last step stays for endTime().
    const std::size_t drop = next_ == steps_.size() && next_ > 0 ? next_ - 1 : next_;
    if (drop == 0) return;
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(drop));
    next_ -= drop;
}

float ScriptInputSource::endTime() const { return steps_.empty() ? 0.0f : steps_.back().at; }

// Changes only this source's own state, apart from the onLookAt call; Sample reports the outcome
// after all due steps have been applied.
void ScriptInputSource::Apply(const ScriptedInputEvent& step) {
    using A = ScriptedInputAction;
    switch (step.action) {
        case A::Axis:
            // A new value replaces the held one rather than adding to it, and 0 removes the entry.
            if (step.value.x == 0.0f)
                axes_.erase(step.name);
            else
                axes_.insert_or_assign(step.name, step.value.x);
            break;
        case A::Press:
            buttons_.insert(step.name);
            // The fresh mark lasts until the end of this Sample and tells a Release in the same
            // frame from a later one.
            fresh_buttons_.insert(step.name);
            break;
        // Press at 1.00 and release at 1.01 can fall into one frame; the button then leaves
        // buttons_ and is reported as a tap. Released in a later frame it just stops being held,
        // and InputSystem derives the up edge. Releasing a button that is not held does nothing.
        case A::Release:
            // Pressed by a step of this same frame: the press still shows, as a tap.
            if (buttons_.erase(step.name) && fresh_buttons_.contains(step.name)) tapped_buttons_.insert(step.name);
            break;
        case A::Tap: tapped_buttons_.insert(step.name); break;
        case A::Key: tapped_keys_.insert(step.key); break;
        case A::KeyDown:
            keys_.insert(step.key);
            fresh_keys_.insert(step.key);
            break;
        case A::KeyUp:
            if (keys_.erase(step.key) && fresh_keys_.contains(step.key)) tapped_keys_.insert(step.key);
            break;
        // Looks due in the same frame add up: (2, 0) and (3, 1) give (5, 1).
        case A::Look: look_ += step.value; break;
        case A::MouseDown:
            mouse_.insert(step.index);
            fresh_mouse_.insert(step.index);
            break;
        case A::MouseUp:
            if (mouse_.erase(step.index) && fresh_mouse_.contains(step.index)) tapped_mouse_.insert(step.index);
            break;
        case A::MouseClick: tapped_mouse_.insert(step.index); break;
        case A::MouseMove:
            // Until a step has set a position none is reported, so this source does not force the
            // pointer to the origin.
            has_mouse_position_ = true;
            mouse_position_ = step.value;
            break;
        case A::TouchBegan: touches_.Down(step.index, Pixels(step)); break;
        case A::TouchMoved: touches_.Move(step.index, Pixels(step)); break;
        case A::TouchEnded: touches_.Up(step.index, Pixels(step)); break;
        case A::TouchCanceled: touches_.Cancel(step.index); break;
        case A::LookAt:
            // The callback runs inside Sample's step loop and receives a reference into steps_, so
            // it must not add, load or discard steps while it still uses the name.
            if (onLookAt) onLookAt(step.name);
            break;
        case A::Click: clicks_.push_back(step.name); break;
        case A::Clock:
            // Day 5 with value (14, 30) is stored as {5, 14, 30}; the casts cut off any fraction.
            clock_ = std::array<int, 3>{step.index, static_cast<int>(step.value.x), static_cast<int>(step.value.y)};
            break;
    }
}

// Runs in three stages: play the due steps, report the state, clear what belongs to this frame
// alone. Steps at 0.52 and 0.58 both play in a frame at 0.6.
void ScriptInputSource::Sample(InputFrame& frame, float now) {
    while (next_ < steps_.size() && steps_[next_].at <= now + kDueSlack) Apply(steps_[next_++]);

    // Held state is written again each frame, because InputSystem hands over a new InputFrame
    // every time.
    for (const auto& [name, value] : axes_) frame.AddAxis(name, value);
    if (look_.x != 0.0f) frame.AddAxis("Mouse X", look_.x);
    if (look_.y != 0.0f) frame.AddAxis("Mouse Y", look_.y);
    for (const auto& b : buttons_) frame.HoldButton(b);
    for (const auto& b : tapped_buttons_) frame.TapButton(b);
    for (KeyCode k : keys_) frame.HoldKey(k);
    for (KeyCode k : tapped_keys_) frame.TapKey(k);
    for (int m : mouse_) frame.HoldMouseButton(m);
    for (int m : tapped_mouse_) frame.TapMouseButton(m);
    if (has_mouse_position_) frame.SetMousePosition(mouse_position_);
    // Collect also advances each finger's phase, so it must run just once per frame.
    touches_.Collect(frame);
    // The names are moved out, which leaves spent strings behind until the clear below.
    for (auto& name : clicks_) frame.clicked_widgets.push_back(std::move(name));
    if (clock_) frame.clock = clock_;

    clicks_.clear();
    // One report is enough, as InputSystem passes it on to DeviceClock::SetFixed; repeating it
    // would set the clock again each frame.
    clock_.reset();

    // Left in place, a tap would read as a new press every frame, and a stale fresh mark would
    // turn a later release into a tap.
    tapped_buttons_.clear();
    tapped_keys_.clear();
    tapped_mouse_.clear();
    fresh_buttons_.clear();
    fresh_keys_.clear();
    fresh_mouse_.clear();
    look_ = {};
}
