// ScriptInputSource.h -- plays a timeline of scripted input, from a text file or built in code.
#pragma once

#include <functional>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/input/ScriptedInputEvent.h"
#include "platform/input/TouchTracker.h"

// The headless runner's `--input FILE` and the tests drive the game through this source. The
// text format is described in InputScriptParser.h and docs/input-script.md. A step at time t
// takes effect in the first frame whose unscaled time has reached t; what it holds (axes,
// buttons, keys, mouse buttons, fingers) stays held until a later step lets go.
class ScriptInputSource : public InputSource {
public:
    // Replaces the timeline. On a bad line nothing changes and `error` (when given) says
    // "line N: ..." (LoadFile adds the path in front).
    bool LoadText(std::string_view text, std::string* error = nullptr);
    bool LoadFile(const std::string& path, std::string* error = nullptr);

    // Steps built in code; any order, kept stable for equal times.
    ScriptInputSource& Add(ScriptedInputEvent step);
    ScriptInputSource& Axis(float at, std::string name, float value);
    ScriptInputSource& Press(float at, std::string button);
    ScriptInputSource& Release(float at, std::string button);
    ScriptInputSource& Tap(float at, std::string button);
    ScriptInputSource& Key(float at, KeyCode key);
    ScriptInputSource& KeyDown(float at, KeyCode key);
    ScriptInputSource& KeyUp(float at, KeyCode key);
    ScriptInputSource& Look(float at, float dx, float dy);
    ScriptInputSource& Mouse(float at, int button, ScriptedInputAction action);
    ScriptInputSource& MoveMouse(float at, Vector2 position);
    ScriptInputSource& Finger(float at, int fingerId, ScriptedInputAction action, Vector2 position = {});

    void Sample(InputFrame& frame, float now) override;

    // Forgets the steps that have played, so that a source fed for hours (the autoplay) stays
    // small; what is still to play, and endTime(), are kept.
    void DiscardPlayed();

    // Called with the object's name when a `lookat` step plays; the game installs it (it knows
    // the scene and the player's view). Unset, the step does nothing. Kept by LoadText.
    std::function<void(const std::string&)> onLookAt;

    // Every step has taken effect.
    bool finished() const { return next_ >= steps_.size(); }
    // Time of the last step, 0 for an empty timeline.
    float endTime() const;
    size_t stepCount() const { return steps_.size(); }

private:
    void Apply(const ScriptedInputEvent& step);

    std::vector<ScriptedInputEvent> steps_;
    size_t next_ = 0;

    std::map<std::string, float, std::less<>> axes_;
    std::set<std::string, std::less<>> buttons_;
    std::set<KeyCode> keys_;
    std::set<int> mouse_;
    TouchTracker touches_;
    bool has_mouse_position_ = false;
    Vector2 mouse_position_;

    // What this frame's steps pressed, and what they pressed and released again before the
    // frame was reported.
    std::set<std::string, std::less<>> fresh_buttons_, tapped_buttons_;
    std::set<KeyCode> fresh_keys_, tapped_keys_;
    std::set<int> fresh_mouse_, tapped_mouse_;
    Vector2 look_;
    std::vector<std::string> clicks_;
    std::optional<std::array<int, 3>> clock_;
};
