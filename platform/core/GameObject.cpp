// GameObject.cpp -- activation, components and lookups of scene objects.
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"

// The transform skips Attach because Scene::CreateObject registers it once the scene owns this
// object; doing both would list it twice.
GameObject::GameObject(Scene& scene, std::string name_) : name(std::move(name_)), scene_(&scene) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->game_object_ = this;
    components_.push_back(std::move(t));
}

// Handles read as empty before components_ is torn down; the base destructor would clear the token
// only afterwards.
GameObject::~GameObject() { MarkDead(); }

// Ownership and the back pointer are set before Register, which may run Awake at once.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->game_object_ = this;
    components_.push_back(std::move(c));
    scene_->Register(raw);
}

void GameObject::SetActive(bool active) {
    if (active_self_ == active || ended_) return;
    active_self_ = active;
    Transform* p = transform_->parent();
    RefreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parent_active) {
    bool now = parent_active && active_self_;
    // An unchanged result ends the walk, so a subtree under an inactive parent is not visited
    // again.
    if (now == active_in_hierarchy_) return;
    active_in_hierarchy_ = now;
    // Index loops: a callback may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // A component still in a build is left to Scene::EndBuild, which wakes it if its object is
        // active by then.
        if (c->in_build_ || c->ended_) continue;
        if (now) {
            if (!c->awoken_)
                scene_->Wake(c);
            else if (c->enabled_)
                scene_->Enable(c);
        } else {
            scene_->Disable(c);
            // Runs after OnDisable, and for disabled components too, so no routine outlives the
            // deactivation.
            c->StopAllCoroutines();
        }
    }
    // Iterates over a copy, since callbacks in a child may change the parent's list.
    std::vector<Transform*> kids = transform_->children();
    for (Transform* child : kids) child->gameObject().RefreshActive(now);
}

void GameObject::SendMessage(std::string_view message) const {
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->ReceiveMessage(message);
}

GameObject* GameObject::Find(std::string_view n) { return Scene::Current().Find(n); }
GameObject* GameObject::FindWithTag(std::string_view t) { return Scene::Current().FindWithTag(t); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    return Scene::Current().FindGameObjectsWithTag(t);
}
