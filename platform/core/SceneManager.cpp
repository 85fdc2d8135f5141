// SceneManager.cpp -- loading scenes by name.
#include "platform/core/SceneManager.h"

#include <cassert>
#include <cstdio>

namespace {
SceneManager* g_scene_manager = nullptr;
// Gives activeName() a string that outlives the call when no scene is loaded.
const std::string kNoScene;
}  // namespace

SceneManager& SceneManager::Current() {
    assert(g_scene_manager && "no engine is running");
    return *g_scene_manager;
}

SceneManager::SceneManager() : previous_(g_scene_manager) { g_scene_manager = this; }

SceneManager::~SceneManager() {
    // The scene ends while this manager is still registered, so OnDestroy callbacks can reach
    // Current().
    scene_.reset();
    if (g_scene_manager == this) g_scene_manager = previous_;
}

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        std::fprintf(stderr, "blockwild: no scene named \"%s\"\n", name.c_str());
        return false;
    }
    // A later request in the same frame replaces this one.
    pending_ = name;
    return true;
}

void SceneManager::ApplyPendingLoad() {
    if (pending_.empty()) return;
    std::string name;
    // Emptying pending_ first keeps a LoadScene made while the new scene wakes for the next call.
    name.swap(pending_);
    LoadNow(name);
}

void SceneManager::LoadNow(const std::string& name) {
    if (scene_ && beforeUnload) beforeUnload();
    // The old scene must go before the new one is constructed, which would otherwise keep it as
    // its previous_ and later restore a dangling pointer.
    scene_.reset();
    scene_ = std::make_unique<Scene>(name);
    scene_->BeginBuild();
    builders_.at(name)(*scene_);
    scene_->EndBuild();
    if (afterLoad) afterLoad();
}

const std::string& SceneManager::activeName() const { return scene_ ? scene_->name() : kNoScene; }
