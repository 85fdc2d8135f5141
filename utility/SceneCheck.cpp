// SceneCheck.cpp -- the registry and the pass over a scene's objects.
#include "utility/SceneCheck.h"

#include <algorithm>
#include <utility>

#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

// Keeps one list of checks for the whole program and tries them on each component of a scene. A
// matcher tests the component's type itself, writes any findings through a SceneCheckReport, and
// returns whether the type was its own. Run owns the fault list that the reports append to, and
// Describe turns that list into text. Checks must be added before Run, since a component that no
// matcher accepts yields no fault.
struct Entry {
    std::string type;
    std::function<bool(const Component&, SceneCheckReport&)> matcher;
};

// Created on the first call, so a registration made during static initialisation still finds a
// constructed list.
std::vector<Entry>& Registry() {
    static std::vector<Entry> entries;
    return entries;
}

// A name that finds the object in the scene: its path from the root.
std::string PathOf(const GameObject& obj) {
    std::string path = obj.name;
    // Walks up and puts each parent's name in front, giving for example "Canvas/Panel/Title".
    for (const Transform* p = obj.transform().parent(); p; p = p->parent()) path = p->gameObject().name + "/" + path;
    return path;
}

}  // namespace

// Holds `out` by reference, so the list must outlive the report.
SceneCheckReport::SceneCheckReport(const GameObject& obj, std::string_view type, std::vector<SceneFault>& out)
    : object_(PathOf(obj)), type_(type), out_(out) {}

void SceneCheckReport::Fail(std::string_view field, std::string problem) {
    // Type "PersChoose" and field "textures[3]" are joined as "PersChoose.textures[3]".
    out_.push_back({object_, type_ + "." + std::string(field), std::move(problem)});
}

void SceneCheckReport::Reference(std::string_view field, bool set) {
    if (!set) Fail(field, "is not set");
}

void SceneCheckReport::ClipEvents(std::string_view field, const AnimationClip& clip,
                                  std::initializer_list<std::string_view> functions) {
    for (std::string_view f : functions) {
        auto it = std::find_if(clip.events.begin(), clip.events.end(),
                               [f](const AnimationEvent& e) { return e.function == f; });
        // Both ends of the clip are allowed: in a clip of 1.5 s an event at 1.5 passes and one at
        // 2.0 is a fault.
        if (it == clip.events.end())
            Fail(field, "clip \"" + clip.name + "\" has no event \"" + std::string(f) + "\"");
        else if (it->time < 0.0f || it->time > clip.length)
            Fail(field, "clip \"" + clip.name + "\" has event \"" + std::string(f) + "\" at " + std::to_string(it->time) +
                            " s, outside its " + std::to_string(clip.length) + " s");
    }
}

void SceneCheck::Add(std::string type, Matcher matcher) {
    auto& reg = Registry();
    auto it = std::find_if(reg.begin(), reg.end(), [&](const Entry& e) { return e.type == type; });
    // Replacing in place keeps the entry's position, which matters because Run stops at the first
    // match.
    if (it != reg.end()) it->matcher = std::move(matcher);
    else reg.push_back({std::move(type), std::move(matcher)});
}

std::vector<SceneFault> SceneCheck::Run(const Scene& scene) {
    std::vector<SceneFault> faults;
    for (const auto& obj : scene.objects())
        for (const auto& comp : obj->components())
            for (const Entry& e : Registry()) {
                SceneCheckReport report(*obj, e.type, faults);
                // At most one check handles a component. Register matches by dynamic_cast, so a
                // derived component also matches its base type's check, and whichever of the two
                // was registered first takes it.
                if (e.matcher(*comp, report)) break;
            }
    return faults;
}

std::string SceneCheck::Describe(const std::string& sceneName, const std::vector<SceneFault>& faults) {
    std::string text;
    for (const SceneFault& f : faults) text += "scene \"" + sceneName + "\": " + f.ToString() + "\n";
    return text;
}

size_t SceneCheck::registeredCount() { return Registry().size(); }

void SceneCheck::ClearForTests() { Registry().clear(); }
