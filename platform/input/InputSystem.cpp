// InputSystem.cpp -- combining the sources and working out each frame's edges.
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/services/DeviceClock.h"

namespace {

// Merges the reports of the added sources into one frame's input state and derives press and
// release edges from it. BeginFrame runs Sample, which lets each source write into a fresh
// InputFrame and then resolves buttons, keys and mouse buttons against what was held the frame
// before. The query methods read that stored result, so their answers change with the next Sample
// call. The constructor and destructor maintain g_current, with previous_ linking back to the
// system that was current before.
InputSystem* g_current = nullptr;

bool IsMouseDelta(std::string_view axis) { return axis.rfind("Mouse ", 0) == 0; }

}  // namespace

InputSystem::InputSystem() : previous_(g_current) { g_current = this; }

InputSystem::~InputSystem() {
    if (g_current == this) g_current = previous_;
}

InputSystem* InputSystem::Current() { return g_current; }

void InputSystem::RemoveSource(InputSource* source) {
    // The list owns its sources, so a match is destroyed here and the caller's pointer dangles.
    // Not to be called while Sample walks the list.
    std::erase_if(sources_, [source](const auto& s) { return s.get() == source; });
}

void InputSystem::BeginFrame() { Sample(Time::unscaledTime); }

template <size_t N>
void InputSystem::Resolve(Edges<N>& e, const std::bitset<N>& held, const std::bitset<N>& tapped) {
    // A bit held in frames 1 and 2 and gone in 3 reads down in 1 and up in 3. A tap without a hold
    // sets both edges in one frame.
    e.down = tapped | (held & ~e.was_held);
    e.up = (tapped & ~held) | (~held & e.was_held);
    // A tap counts as held for the frame it is seen in, but not as held into the next one.
    e.held = held | tapped;
    // Taps stay out of was_held; otherwise the next frame would report a second up for them.
    e.was_held = held;
}

void InputSystem::Resolve(NamedEdges& e, const InputFrame& frame) {
    // These sets outlive the frame, so old edges must go before new names are inserted.
    e.down.clear();
    e.up.clear();
    for (const auto& name : frame.tapped_buttons) {
        e.down.insert(name);
        if (!frame.held_buttons.contains(name)) e.up.insert(name);
    }
    for (const auto& name : frame.held_buttons)
        if (!e.was_held.contains(name)) e.down.insert(name);
    for (const auto& name : e.was_held)
        if (!frame.held_buttons.contains(name)) e.up.insert(name);
    e.held = frame.held_buttons;
    e.held.insert(frame.tapped_buttons.begin(), frame.tapped_buttons.end());
    e.was_held = frame.held_buttons;
}

void InputSystem::Sample(float now) {
    InputFrame frame;
    pointer_taken_ = false;
    for (auto& source : sources_) source->Sample(frame, now);

    axes_.clear();
    for (const auto& [name, value] : frame.axes)
        axes_.emplace_back(name, IsMouseDelta(name) ? value : std::clamp(value, -1.0f, 1.0f));
    Resolve(buttons_, frame);
    Resolve(keys_, frame.held_keys, frame.tapped_keys);
    Resolve(mouse_, frame.held_mouse, frame.tapped_mouse);
    // When no source reports a position, the last one stands.
    if (frame.mouse_position) mouse_position_ = *frame.mouse_position;
    touches_ = std::move(frame.touches);
    widget_clicks_ = std::move(frame.clicked_widgets);
    // A scripted clock holds from now on, as a device whose clock was set would.
    if (frame.clock) DeviceClock::SetFixed(ClockReading{(*frame.clock)[0], (*frame.clock)[1], (*frame.clock)[2]});
}

float InputSystem::Axis(std::string_view name) const {
    for (const auto& [n, v] : axes_)
        if (n == name) return v;
    return 0.0f;
}

bool InputSystem::Button(std::string_view name) const { return buttons_.held.contains(name); }
bool InputSystem::ButtonDown(std::string_view name) const { return buttons_.down.contains(name); }
bool InputSystem::ButtonUp(std::string_view name) const { return buttons_.up.contains(name); }

bool InputSystem::Test(const std::bitset<kKeyCodeLimit>& bits, KeyCode key) {
    const int code = static_cast<int>(key);
    // bitset::test throws for a position out of range, so the bounds are tested first. Code 0
    // reads false too.
    return code > 0 && code < kKeyCodeLimit && bits.test(static_cast<size_t>(code));
}

bool InputSystem::TestMouse(const std::bitset<InputFrame::kMouseButtons>& bits, int button) {
    return button >= 0 && button < InputFrame::kMouseButtons && bits.test(static_cast<size_t>(button));
}

bool InputSystem::anyKey() const { return keys_.held.any() || mouse_.held.any() || !buttons_.held.empty(); }

bool InputSystem::anyKeyDown() const { return keys_.down.any() || mouse_.down.any() || !buttons_.down.empty(); }
