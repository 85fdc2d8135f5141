// SceneManager.h -- scenes by name: registered builders, the loaded scene, deferred loads.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Scene.h"

class SceneManager {
public:
    // Builds the objects of a freshly made, empty scene.
    using Builder = std::function<void(Scene&)>;

    static SceneManager& Current();

    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }

    // Asks for `name` to replace the loaded scene at the end of this frame.
    // Returns false (and loads nothing) for a name never registered.
    bool LoadScene(const std::string& name);
    // Replaces the loaded scene at once; the engine calls it at the end of a frame.
    void ApplyPendingLoad();
    bool loadPending() const { return !pending_.empty(); }

    // Ends the loaded scene, leaving none.
    void Unload() { scene_.reset(); }

    Scene* active() const { return scene_.get(); }
    const std::string& activeName() const;

    // Called with the old scene still loaded and then with the new one built.
    std::function<void()> beforeUnload;
    std::function<void()> afterLoad;

private:
    void LoadNow(const std::string& name);

    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> scene_;
    std::string pending_;
    SceneManager* previous_ = nullptr;
};
