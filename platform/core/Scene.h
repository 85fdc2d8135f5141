// Scene.h -- the objects of one loaded scene and the per-frame passes over their components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the engine is running; tests may make one current by constructing it.
    static Scene& Current();
    static bool HasCurrent();

    const std::string& name() const { return name_; }

    // --- making and ending objects ---
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    // Objects and components end at the end of the frame; handles to them then read as empty.
    void Destroy(GameObject* obj, float delaySeconds = 0.0f);
    void Destroy(Component* comp);

    // Objects created between Begin and End wake together at End (templates, scene builders).
    void BeginBuild() { ++build_depth_; }
    void EndBuild();

    // --- lookups, in creation order ---
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (!c->ended_ && (includeInactive || c->game_object_->activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (!c->ended_ && (includeInactive || c->game_object_->activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }

    // --- frame passes, called by the engine in its frame order ---
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunGUI();
    void RunDestroys();
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // Every component of every active object, for systems that fan callbacks out.
    template <class F> void ForEachActiveComponent(F&& f) {
        const size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (!c->ended_ && c->game_object_->activeInHierarchy()) f(*c);
        }
    }

private:
    friend class GameObject;
    friend class Component;

    void Register(Component* c);
    void Wake(Component* c);
    void Enable(Component* c);
    void Disable(Component* c);
    void EndObject(GameObject* obj);
    void EndComponent(Component* c);
    void MarkForDestroy(GameObject* obj);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;       // every component, creation order
    std::vector<Component*> pending_wake_;     // created during a build
    std::vector<Component*> pending_start_;
    std::vector<GameObject*> destroy_objects_;
    std::vector<Component*> destroy_components_;
    struct Delayed {
        Ref<GameObject> obj;
        double at;
    };
    std::vector<Delayed> delayed_;
    int build_depth_ = 0;
    bool tearing_down_ = false;
    Scene* previous_ = nullptr;
};

template <class T> T* Component::FindObjectOfType(bool includeInactive) {
    return Scene::Current().FindObjectOfType<T>(includeInactive);
}
template <class T> std::vector<T*> Component::FindObjectsOfType(bool includeInactive) {
    return Scene::Current().FindObjectsOfType<T>(includeInactive);
}
