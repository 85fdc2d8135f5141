// Component.h -- a behaviour attached to a scene object, with the engine's callbacks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/routine/Routine.h"

class GameObject;
class Transform;
class Collider;
class Collider2D;
struct Prefab;
struct RoutineTask;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // --- callbacks, in the order the engine calls them ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // --- the object it belongs to ---
    GameObject& gameObject() const { return *game_object_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    // A disabled component gets no per-frame callbacks; its routines keep running.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // --- messages: named operations that SendMessage and animation events call ---
    void RegisterMessage(std::string name, std::function<void()> handler) {
        messages_.emplace_back(std::move(name), std::move(handler));
    }
    bool ReceiveMessage(std::string_view name);
    void SendMessage(std::string_view name) const;

    // --- timed routines, owned by this component ---
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine& handle);
    void StopAllCoroutines();

    // --- scene access, as every script has it ---
    static GameObject* Instantiate(const Prefab& prefab);
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent);
    static GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    static void Destroy(GameObject* obj, float delaySeconds = 0.0f);
    static void Destroy(Component* comp);
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    GameObject* game_object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enable_called_ = false;   // OnEnable sent and OnDisable not yet
    bool destroy_pending_ = false;
    bool in_build_ = false;        // created by a build that has not ended yet
    bool ended_ = false;           // OnDestroy sent; freed at the end of this frame
    std::vector<std::pair<std::string, std::function<void()>>> messages_;
    std::vector<RoutineTask*> routines_;
};

// GetComponent... are defined in GameObject.h and FindObjectOfType... in Scene.h; include
// those (or platform/core/Core.h) where they are used.
