// InputSystem.h -- samples every input source at the start of a frame and keeps that frame's state.
#pragma once

#include <bitset>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputSource.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

// The input facade (Input.h) reads the newest InputSystem alive. Down and Up are edges of one
// frame: a press first seen in frame N reads Down in frame N only. Axes are the sum of every
// source, clamped to [-1, 1]; axes whose names start with "Mouse " are movement deltas and are
// not clamped. Main thread only.
class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The newest input system alive, or null.
    static InputSystem* Current();

    // Sources are sampled in the order they were added.
    template <class T> T* AddSource(std::unique_ptr<T> source) {
        T* raw = source.get();
        sources_.push_back(std::move(source));
        return raw;
    }
    void RemoveSource(InputSource* source);

    void BeginFrame() override;
    // One frame's sampling at `now` unscaled seconds; BeginFrame calls it with the engine clock.
    void Sample(float now);

    float Axis(std::string_view name) const;
    bool Button(std::string_view name) const;
    bool ButtonDown(std::string_view name) const;
    bool ButtonUp(std::string_view name) const;
    bool Key(KeyCode key) const { return Test(keys_.held, key); }
    bool KeyDown(KeyCode key) const { return Test(keys_.down, key); }
    bool KeyUp(KeyCode key) const { return Test(keys_.up, key); }
    bool MouseButton(int b) const { return TestMouse(mouse_.held, b); }
    bool MouseButtonDown(int b) const { return TestMouse(mouse_.down, b); }
    bool MouseButtonUp(int b) const { return TestMouse(mouse_.up, b); }
    Vector2 mousePosition() const { return mouse_position_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool anyKey() const;
    bool anyKeyDown() const;
    // The interface says it took this frame's pointer (a widget or a GUI window lies under it);
    // reset by each sampling.
    void TakePointer() { pointer_taken_ = true; }
    bool pointerTaken() const { return pointer_taken_; }
    // Interface objects a script clicked this frame, by name (the interface system clicks them).
    const std::vector<std::string>& widgetClicks() const { return widget_clicks_; }

private:
    template <size_t N> struct Edges {
        std::bitset<N> held, down, up, was_held;
    };
    struct NamedEdges {
        std::set<std::string, std::less<>> held, down, up, was_held;
    };

    static bool Test(const std::bitset<kKeyCodeLimit>& bits, KeyCode key);
    static bool TestMouse(const std::bitset<InputFrame::kMouseButtons>& bits, int button);
    template <size_t N> static void Resolve(Edges<N>& e, const std::bitset<N>& held, const std::bitset<N>& tapped);
    static void Resolve(NamedEdges& e, const InputFrame& frame);

    std::vector<std::unique_ptr<InputSource>> sources_;
    std::vector<std::pair<std::string, float>> axes_;
    NamedEdges buttons_;
    Edges<kKeyCodeLimit> keys_;
    Edges<InputFrame::kMouseButtons> mouse_;
    Vector2 mouse_position_;
    std::vector<std::string> widget_clicks_;
    std::vector<Touch> touches_;
    bool pointer_taken_ = false;
    InputSystem* previous_ = nullptr;
};
