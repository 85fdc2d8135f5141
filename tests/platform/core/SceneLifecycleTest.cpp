// SceneLifecycleTest.cpp -- callbacks, activation, destruction and handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestEngine.h"

namespace {

std::vector<std::string> g_log;

class Probe : public Component {
public:
    std::string id = "p";
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void Update() override { g_log.push_back(id + ".Update"); }
    void LateUpdate() override { g_log.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

TEST(SceneLifecycle, TemplateFieldsAreSetBeforeAwake) {
    g_log.clear();
    TestEngine t;
    Prefab p{"thing", [](GameObject& g) { g.AddComponent<Probe>()->id = "built"; }};
    GameObject* g = t.scene().Instantiate(p, Vector3(1, 2, 3), Quaternion::identity());
    EXPECT_EQ(g->name, "thing");
    EXPECT_EQ(g->transform().position(), Vector3(1, 2, 3));
    // The id written by the template is already there when Awake runs.
    ASSERT_EQ(g_log, (std::vector<std::string>{"built.Awake", "built.OnEnable"}));
    t.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"built.Awake", "built.OnEnable", "built.Start", "built.Update",
                                               "built.LateUpdate"}));
}

TEST(SceneLifecycle, DestroyedObjectReadsEmptyOnlyAfterTheFrame) {
    g_log.clear();
    TestEngine t;
    GameObject* g = t.scene().CreateObject("a");
    Ref<Probe> probe = g->AddComponent<Probe>();
    Ref<GameObject> handle = g;
    t.Step();
    Component::Destroy(g);
    EXPECT_TRUE(handle);   // still there until the frame ends
    t.Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(probe);
    EXPECT_EQ(g_log.back(), "p.OnDestroy");
}

}  // namespace
