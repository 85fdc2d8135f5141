// Component.cpp -- component state, messages, routines and scene access.
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/routine/RoutineScheduler.h"

Component::~Component() {
    // The scene ends routines before freeing a component; this covers components that never
    // joined a scene's frame (tests, failed builds).
    if (!routines_.empty()) RoutineScheduler::Current().StopAll(this);
}

// These accessors follow game_object_ unchecked; it is null until the component is attached to an
// object.
Transform& Component::transform() const { return game_object_->transform(); }
const std::string& Component::name() const { return game_object_->name; }
const std::string& Component::tag() const { return game_object_->tag; }
bool Component::CompareTag(std::string_view t) const { return game_object_->tag == t; }

bool Component::isActiveAndEnabled() const { return enabled_ && game_object_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is stored in every case, but the scene is told only for a component that is awake,
    // out of its build, not ended and on an active object.
    if (!awoken_ || in_build_ || ended_ || !game_object_->activeInHierarchy()) return;
    if (on)
        game_object_->scene().Enable(this);
    else
        game_object_->scene().Disable(this);
}

bool Component::ReceiveMessage(std::string_view message) {
    bool handled = false;
    // Every handler registered under the name runs, in order of registration. A handler must not
    // register messages on this same component, since growing the vector would invalidate the
    // loop.
    for (auto& [n, handler] : messages_)
        if (n == message) {
            handler();
            handled = true;
        }
    return handled;
}

void Component::SendMessage(std::string_view message) const { game_object_->SendMessage(message); }

// Only the object's active state counts, not enabled_, so a disabled component can still start
// routines. A refused start returns an empty handle and drops the routine.
Coroutine Component::StartCoroutine(Routine routine) {
    // As in the engine: an inactive object cannot start routines.
    if (!game_object_->activeInHierarchy()) return {};
    return RoutineScheduler::Current().Start(this, std::move(routine));
}

void Component::StopCoroutine(Coroutine& handle) {
    if (RoutineTask* t = handle.task()) RoutineScheduler::Current().Stop(t);
}

void Component::StopAllCoroutines() {
    // With no routines this returns without asking for a current scheduler.
    if (!routines_.empty()) RoutineScheduler::Current().StopAll(this);
}

GameObject* Component::Instantiate(const Prefab& prefab) {
    // Being static, this has no calling object to take a scene from, so it uses the current one;
    // Destroy below goes to the scene of the object it is given.
    return Scene::Current().Instantiate(prefab, Vector3(), Quaternion::identity());
}

GameObject* Component::Instantiate(const Prefab& prefab, Transform* parent) {
    return Scene::Current().Instantiate(prefab, Vector3(), Quaternion::identity(), parent);
}

GameObject* Component::Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    return Scene::Current().Instantiate(prefab, position, rotation, parent);
}

void Component::Destroy(GameObject* obj, float delaySeconds) {
    if (obj) obj->scene().Destroy(obj, delaySeconds);
}

void Component::Destroy(Component* comp) {
    if (comp) comp->game_object_->scene().Destroy(comp);
}
