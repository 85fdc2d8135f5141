// Input.cpp -- the facade over the current input system.
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"

// Forwards static input queries to whichever InputSystem is current. Each query fetches that
// system afresh and keeps nothing here, so installing another one takes effect at the next call. A
// null system is answered with zero, false or a default value, which lets callers ask without
// checking first. Edges and axis sums are not worked out here; the answers are the system's own.
float Input::GetAxis(std::string_view axisName) { return GetAxisRaw(axisName); }

float Input::GetAxisRaw(std::string_view axisName) {
    const InputSystem* s = InputSystem::Current();
    return s ? s->Axis(axisName) : 0.0f;
}

bool Input::GetButton(std::string_view buttonName) {
    const InputSystem* s = InputSystem::Current();
    return s && s->Button(buttonName);
}

bool Input::GetButtonDown(std::string_view buttonName) {
    const InputSystem* s = InputSystem::Current();
    return s && s->ButtonDown(buttonName);
}

bool Input::GetButtonUp(std::string_view buttonName) {
    const InputSystem* s = InputSystem::Current();
    return s && s->ButtonUp(buttonName);
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* s = InputSystem::Current();
    return s && s->Key(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* s = InputSystem::Current();
    return s && s->KeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* s = InputSystem::Current();
    return s && s->KeyUp(key);
}

bool Input::GetMouseButton(int button) {
    const InputSystem* s = InputSystem::Current();
    return s && s->MouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = InputSystem::Current();
    return s && s->MouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = InputSystem::Current();
    return s && s->MouseButtonUp(button);
}

// The system holds a 2D position, widened here to a Vector3; without a system the result is a
// default Vector3.
Vector3 Input::mousePosition() {
    const InputSystem* s = InputSystem::Current();
    return s ? Vector3(s->mousePosition()) : Vector3();
}

// Converted to int to match GetTouch, so a loop from 0 to touchCount() - 1 stays within its range.
int Input::touchCount() {
    const InputSystem* s = InputSystem::Current();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    const InputSystem* s = InputSystem::Current();
    // The sign is checked before the cast to size_t, where -1 would turn into a huge index.
    if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) return Touch{};
    return s->touches()[static_cast<size_t>(index)];
}

bool Input::anyKey() {
    const InputSystem* s = InputSystem::Current();
    return s && s->anyKey();
}

bool Input::anyKeyDown() {
    const InputSystem* s = InputSystem::Current();
    return s && s->anyKeyDown();
}

bool Input::pointerTaken() {
    const InputSystem* s = InputSystem::Current();
    return s && s->pointerTaken();
}
