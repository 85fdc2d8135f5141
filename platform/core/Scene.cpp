// Scene.cpp -- object life cycle and the per-frame passes.
#include "platform/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"

namespace {
Scene* g_current_scene = nullptr;
}

// The scene made current before this one is remembered, so that the destructor can put it back.
Scene::Scene(std::string name) : name_(std::move(name)), previous_(g_current_scene) { g_current_scene = this; }

// Roots end first and EndObject recurses into their children, so OnDisable and OnDestroy run while
// the objects still exist. Memory is released only after that.
Scene::~Scene() {
    tearing_down_ = true;
    build_depth_ = 0;
    for (auto& obj : objects_)
        if (!obj->transform().parent()) EndObject(obj.get());
    components_.clear();
    pending_start_.clear();
    pending_wake_.clear();
    objects_.clear();
    if (g_current_scene == this) g_current_scene = previous_;
}

Scene& Scene::Current() {
    assert(g_current_scene && "no scene is loaded");
    return *g_current_scene;
}

bool Scene::HasCurrent() { return g_current_scene != nullptr; }

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* g = objects_.back().get();
    // The GameObject constructor leaves its transform unregistered. Outside a build the transform
    // wakes here.
    Register(&g->transform());
    if (parent) g->transform().SetParent(parent, false);
    return g;
}

// The build bracket holds Awake back until placement, fields and children are set. A nested
// Instantiate only deepens the count, so the whole tree wakes at the outermost EndBuild.
GameObject* Scene::Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    BeginBuild();
    GameObject* g = CreateObject(prefab.name, parent);
    g->transform().SetPosition(position);
    g->transform().SetRotation(rotation);
    if (prefab.build) prefab.build(*g);
    EndBuild();
    return g;
}

// During a build a component is queued even if its object is inactive, because activity is judged
// in EndBuild. Otherwise an inactive object's component stays unwoken until RefreshActive reaches
// it.
void Scene::Register(Component* c) {
    components_.push_back(c);
    if (build_depth_ > 0) {
        c->in_build_ = true;
        pending_wake_.push_back(c);
    } else if (c->game_object_->activeInHierarchy()) {
        Wake(c);
    }
}

void Scene::EndBuild() {
    assert(build_depth_ > 0);
    if (--build_depth_ > 0) return;
    std::vector<Component*> batch;
    // Taking the queue first lets an Awake that instantiates fill and wake a batch of its own.
    batch.swap(pending_wake_);
    // All flags are cleared before the first Awake. If that Awake activates another object of the
    // batch, RefreshActive can then wake its components, and the awoken_ test below skips them.
    for (Component* c : batch) c->in_build_ = false;
    for (Component* c : batch)
        if (!c->ended_ && !c->awoken_ && c->game_object_->activeInHierarchy()) Wake(c);
}

// The flag is set before the callback, so Awake cannot run twice. Awake runs even for a disabled
// component; OnEnable follows only if it is enabled and its object active once Awake returns.
void Scene::Wake(Component* c) {
    if (c->awoken_) return;
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && c->game_object_->activeInHierarchy() && !c->ended_) Enable(c);
}

// enable_called_ pairs each OnEnable with one OnDisable. Enabling, disabling and enabling again
// before the first Start queues the component twice; RunStarts starts it at the first entry and
// skips the second.
void Scene::Enable(Component* c) {
    if (c->enable_called_) return;
    c->enable_called_ = true;
    c->OnEnable();
    if (!c->started_) pending_start_.push_back(c);
}

void Scene::Disable(Component* c) {
    if (!c->enable_called_) return;
    c->enable_called_ = false;
    c->OnDisable();
}

void Scene::Destroy(GameObject* obj, float delaySeconds) {
    if (!obj || obj->ended_ || obj->destroy_pending_) return;
    if (delaySeconds > 0.0f) {
        // The deadline is absolute: a 2 second delay asked for at time 10 is due at 12. The handle
        // lets the entry lapse if the object is destroyed sooner.
        delayed_.push_back({Ref<GameObject>(obj), Time::timeAsDouble() + delaySeconds});
        return;
    }
    MarkForDestroy(obj);
}

// Reached from Destroy and from expired delays. The flag keeps an object with two delayed entries
// from being queued twice.
void Scene::MarkForDestroy(GameObject* obj) {
    if (obj->destroy_pending_) return;
    obj->destroy_pending_ = true;
    destroy_objects_.push_back(obj);
}

void Scene::Destroy(Component* comp) {
    if (!comp || comp->ended_ || comp->destroy_pending_) return;
    if (comp == &comp->game_object_->transform()) {
        Destroy(comp->game_object_);   // a transform goes with its object
        return;
    }
    comp->destroy_pending_ = true;
    destroy_components_.push_back(comp);
}

// A component that never woke gets no OnDestroy, and one not currently enabled gets no OnDisable.
void Scene::EndComponent(Component* c) {
    if (c->ended_) return;
    Disable(c);
    c->StopAllCoroutines();
    if (c->awoken_) c->OnDestroy();
    c->StopAllCoroutines();   // OnDestroy may have started one
    c->ended_ = true;
}

// Children end before their parent's components. Those end last added first, so the transform, at
// index 0, goes last. Setting ended_ up front makes a repeated call return at once and SetActive
// do nothing.
void Scene::EndObject(GameObject* obj) {
    if (obj->ended_) return;
    obj->ended_ = true;
    std::vector<Transform*> kids = obj->transform().children();
    for (Transform* k : kids) EndObject(&k->gameObject());
    for (size_t i = obj->components_.size(); i-- > 0;) EndComponent(obj->components_[i].get());
}

void Scene::RunDestroys() {
    // The small slack absorbs clock rounding: a deadline of 0.5 is met when the clock reads
    // 0.49999999.
    const double now = Time::timeAsDouble() + 1e-7;
    for (auto& d : delayed_)
        if (d.obj && d.at <= now) MarkForDestroy(d.obj.get());
    // Drops entries just marked, and also those whose object is gone or was marked by another
    // call.
    std::erase_if(delayed_, [&](const Delayed& d) { return !d.obj || d.obj->destroy_pending_; });

    if (destroy_objects_.empty() && destroy_components_.empty()) return;
    // OnDestroy may destroy more; keep going until nothing is left.
    std::vector<GameObject*> roots;
    std::vector<Component*> loose;
    while (!destroy_objects_.empty() || !destroy_components_.empty()) {
        std::vector<GameObject*> objs;
        std::vector<Component*> comps;
        // Swapping the queues out lets callbacks append new requests, which the next round picks
        // up.
        objs.swap(destroy_objects_);
        comps.swap(destroy_components_);
        for (Component* c : comps) {
            EndComponent(c);
            loose.push_back(c);
        }
        for (GameObject* o : objs) {
            EndObject(o);
            roots.push_back(o);
        }
    }
    // A destroyed object may hang under a surviving parent, so it is detached while its memory is
    // still valid.
    for (GameObject* o : roots) o->transform().DetachFromParent();
    // The raw pointer lists are purged before anything is freed, because these tests read ended_
    // through the pointers.
    std::erase_if(components_, [](Component* c) { return c->ended_; });
    std::erase_if(pending_start_, [](Component* c) { return c->ended_; });
    std::erase_if(pending_wake_, [](Component* c) { return c->ended_; });
    for (Component* c : loose) {
        GameObject* g = c->game_object_;
        if (g->ended_) continue;   // freed with its object
        std::erase_if(g->components_, [c](const std::unique_ptr<Component>& u) { return u.get() == c; });
    }
    // EndObject set ended_ on descendants too, so this one sweep frees whole subtrees.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->ended_; });
}

void Scene::RunStarts() {
    if (pending_start_.empty()) return;
    std::vector<Component*> batch;
    // A component enabled during some Start lands in the fresh queue and waits for the next
    // RunStarts.
    batch.swap(pending_start_);
    for (size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i];
        if (c->ended_ || c->started_) continue;
        if (c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
        // A component disabled before its first frame starts when it is enabled again
        // (Enable() queues it anew).
    }
}

void Scene::RunFixedUpdate() {
    // The count is fixed up front, so components added by a callback wait for the next pass.
    // Indexing stays valid if the vector grows.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && !c->ended_ && c->isActiveAndEnabled()) c->FixedUpdate();
    }
}

void Scene::RunUpdate() {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // State is tested at each component's turn, so one disabled by an earlier Update in this
        // pass is skipped.
        if (c->started_ && !c->ended_ && c->isActiveAndEnabled()) c->Update();
    }
}

void Scene::RunLateUpdate() {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && !c->ended_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
}

void Scene::RunGUI() {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && !c->ended_ && c->isActiveAndEnabled()) c->OnGUI();
    }
}

// Needs only an active object, so unlike the frame passes it also reaches components that are
// disabled or have not started.
void Scene::SendApplicationPause(bool paused) {
    ForEachActiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::SendApplicationQuit() {
    ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

// The earliest created match wins. An object marked for destruction is still found until
// RunDestroys ends it.
GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->ended_ && o->activeInHierarchy() && o->name == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->ended_ && o->activeInHierarchy() && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->ended_ && o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
    return out;
}
