// SceneCheck.h -- the scene-build check: editor arrays have their size and no empty entry.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Component;
class GameObject;
class Scene;
struct AnimationClip;

// One thing the scene's editor data got wrong, named so that the builder can be mended without a
// debugger: "Skins: PersChoose.textures[3] is empty".
struct SceneFault {
    std::string object;
    std::string field;
    std::string problem;

    std::string ToString() const { return object + ": " + field + " " + problem; }
};

// What one component's check writes its findings into; `field` names are the component's own.
class SceneCheckReport {
public:
    SceneCheckReport(const GameObject& obj, std::string_view type, std::vector<SceneFault>& out);

    void Fail(std::string_view field, std::string problem);
    // A single reference the component cannot do without.
    void Reference(std::string_view field, bool set);

    // A fixed-size array: exactly `expected` entries, none empty (a null pointer or handle, an
    // empty text). Works with std::array, std::vector and anything with size() and begin().
    template <class Range>
    void Entries(std::string_view field, const Range& entries, size_t expected) {
        if (entries.size() != expected)
            Fail(field, "has " + std::to_string(entries.size()) + " entries, needs " + std::to_string(expected));
        NoEmpty(field, entries);
    }
    // A list of any length but at least `minimum` entries, none empty.
    template <class Range>
    void AtLeast(std::string_view field, const Range& entries, size_t minimum) {
        if (entries.size() < minimum)
            Fail(field, "has " + std::to_string(entries.size()) + " entries, needs at least " + std::to_string(minimum));
        NoEmpty(field, entries);
    }
    // Every event in `functions` is in the clip, at a time within [0, length].
    void ClipEvents(std::string_view field, const AnimationClip& clip, std::initializer_list<std::string_view> functions);

private:
    template <class T> static bool IsEmpty(const T& entry) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) return std::string_view(entry).empty();
        else return !static_cast<bool>(entry);
    }
    template <class Range> void NoEmpty(std::string_view field, const Range& entries) {
        size_t i = 0;
        for (const auto& e : entries) {
            if (IsEmpty(e)) Fail(std::string(field) + "[" + std::to_string(i) + "]", "is empty");
            ++i;
        }
    }

    std::string object_;
    std::string type_;
    std::vector<SceneFault>& out_;
};

// The checks, one per component type, registered once at start-up (RegisterGameSceneChecks in
// scenes/) and run over a built scene: in debug builds after every scene build, and by a test
// over every registered scene.
class SceneCheck {
public:
    using Check = std::function<void(const Component&, SceneCheckReport&)>;

    // `type` names the component in the faults ("PersChoose"). A second registration under the
    // same type name replaces the first, so registering twice is harmless.
    template <class T>
    static void Register(std::string type, std::function<void(const T&, SceneCheckReport&)> check) {
        Add(std::move(type), [check = std::move(check)](const Component& c, SceneCheckReport& r) -> bool {
            const T* t = dynamic_cast<const T*>(&c);
            if (t) check(*t, r);
            return t != nullptr;
        });
    }

    // Every component of every object, inactive ones too (a hidden panel's arrays count).
    static std::vector<SceneFault> Run(const Scene& scene);
    // One line per fault, prefixed with the scene's name; empty when there is none.
    static std::string Describe(const std::string& sceneName, const std::vector<SceneFault>& faults);

    static size_t registeredCount();
    // Tests only: forget every registration.
    static void ClearForTests();

private:
    using Matcher = std::function<bool(const Component&, SceneCheckReport&)>;
    static void Add(std::string type, Matcher matcher);
};
