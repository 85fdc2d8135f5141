// SceneLifecycleTest.cpp -- callbacks, activation, destruction and handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestEngine.h"

namespace {

// Drives a small scene through TestEngine and checks what comes back: the order of component
// callbacks, when objects wake, stop and vanish, and what lookups, messages, scene loads and
// parenting return. Probe appends its callbacks to the shared g_log, which outlives a single test,
// so a test that reads it clears it first. Other tests use small components of their own or query
// the scene directly. Changes are made between calls to Step, which runs the frames, and
// expectations before and after it separate what happens at once from what waits for the frame.
std::vector<std::string> g_log;

class Probe : public Component {
public:
    // Read when a callback runs, not when the component is added, so an id assigned after Awake
    // leaves the earlier entries under "p".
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
    // Awake and OnEnable run inside Instantiate, while Start waits for the first frame; hence the
    // log is compared once before Step and again after it.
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
    // Destruction comes after the frame's updates, so nothing is logged behind OnDestroy.
    EXPECT_EQ(g_log.back(), "p.OnDestroy");
}

}  // namespace

namespace {

// Logs every callback with the frame it came in, to check the frame order.
class Ordered : public Component {
public:
    // Must be set before the first frame, since the callbacks write through it without a null
    // check.
    std::vector<std::string>* out = nullptr;
    void FixedUpdate() override { out->push_back("fixed"); }
    void Update() override {
        out->push_back("update");
        // The loop never finishes by itself, so this guard keeps a single one running; without it
        // each Update would start another and "routine" would be logged several times a frame.
        if (!routine_.running()) routine_ = StartCoroutine(Loop());
    }
    void LateUpdate() override { out->push_back("late"); }
    void OnGUI() override { out->push_back("gui"); }
    void OnDestroy() override { out->push_back("destroy"); }

private:
    Routine Loop() {
        for (;;) {
            // Waits before the first push, so the frame that starts the loop logs no "routine";
            // the entry first appears one frame later.
            co_await NextFrame();
            out->push_back("routine");
        }
    }
    Coroutine routine_;
};

TEST(FrameOrder, FixedThenUpdateThenRoutinesThenLateThenGuiThenDestroy) {
    TestEngine t;
    std::vector<std::string> log;
    auto* c = t.scene().CreateObject("o")->AddComponent<Ordered>();
    c->out = &log;
    t.Step(1);   // frame 1: no fixed step due yet (0.01 of 0.02 s)
    // Frame 1 was needed to start the coroutine. Dropping its entries leaves only frame 2, where
    // the clock reaches 0.02 s and one fixed step falls due.
    log.clear();
    Component::Destroy(&c->gameObject());
    t.Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"fixed", "update", "routine", "late", "gui", "destroy"}));
}

TEST(Activation, DeactivatingAParentDisablesChildrenAndWakesThemOnReturn) {
    g_log.clear();
    TestEngine t;
    GameObject* parent = t.scene().CreateObject("parent");
    parent->SetActive(false);
    GameObject* child = t.scene().CreateObject("child", &parent->transform());
    // Awake is held back by the inactive parent, so setting the id after AddComponent is still
    // early enough for it to log as "c".
    child->AddComponent<Probe>()->id = "c";
    // An object inactive in the hierarchy does not wake.
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(g_log.back(), "c.OnDisable");
    // The child's own flag stays set; only its state in the hierarchy follows the parent, which is
    // how it can wake again later.
    EXPECT_TRUE(child->activeSelf());
    t.Step();
    // No Start or Update while inactive.
    EXPECT_EQ(g_log.size(), 3u);
}

TEST(Activation, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    g_log.clear();
    TestEngine t;
    auto* p = t.scene().CreateObject("o")->AddComponent<Probe>();
    // Awake and OnEnable already ran in AddComponent, so disabling before the first frame logs
    // OnDisable at once and holds Start back. Enabling repeats OnEnable but not Awake.
    p->SetEnabled(false);
    t.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"}));
    p->SetEnabled(true);
    t.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable", "p.Start",
                                               "p.Update", "p.LateUpdate"}));
}

class Listener : public Component {
public:
    int pauses = 0;
    // The handler captures this, so each instance counts its own messages.
    Listener() { RegisterMessage("OnPause", [this] { ++pauses; }); }
};

TEST(Messages, SendMessageReachesEveryComponentThatHandlesIt) {
    TestEngine t;
    GameObject* g = t.scene().CreateObject("o");
    auto* a = g->AddComponent<Listener>();
    auto* b = g->AddComponent<Listener>();
    g->AddComponent<Probe>();   // no handler: silently skipped
    g->SendMessage("OnPause");
    g->SendMessage("OnResume");
    EXPECT_EQ(a->pauses, 1);
    EXPECT_EQ(b->pauses, 1);
}

TEST(Lookups, ByTagTypeNameAndInChildren) {
    TestEngine t;
    GameObject* player = t.scene().CreateObject("Player");
    player->tag = "Player";
    GameObject* hand = t.scene().CreateObject("Hand", &player->transform());
    hand->tag = "Hand";
    auto* probe = hand->AddComponent<Probe>();
    EXPECT_EQ(GameObject::FindWithTag("Hand"), hand);
    EXPECT_EQ(GameObject::Find("Player"), player);
    EXPECT_EQ(Component::FindObjectOfType<Probe>(), probe);
    EXPECT_EQ(player->GetComponentInChildren<Probe>(), probe);
    // The search upwards begins at the object itself, so the hand's own transform is returned, not
    // the player's.
    EXPECT_EQ(hand->GetComponentInParent<Transform>(), &hand->transform());
    EXPECT_EQ(player->transform().Find("Hand"), &hand->transform());
    hand->SetActive(false);
    // Inactive objects are found only when asked for.
    EXPECT_EQ(GameObject::FindWithTag("Hand"), nullptr);
    EXPECT_EQ(Component::FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(Component::FindObjectOfType<Probe>(true), probe);
}

TEST(Destroy, ParentTakesChildrenAndDelayedDestroyWaitsScaledTime) {
    TestEngine t;
    GameObject* parent = t.scene().CreateObject("parent");
    Ref<GameObject> child = t.scene().CreateObject("child", &parent->transform());
    Ref<GameObject> later = t.scene().CreateObject("later");
    Component::Destroy(parent);
    Component::Destroy(later.get(), 0.05f);
    t.Step();
    EXPECT_FALSE(child);
    EXPECT_TRUE(later);
    t.Step(3);
    EXPECT_TRUE(later);
    // Steps of 0.01 s: 1 + 3 frames make 0.04 s, still short of the delay, and this fifth one
    // reaches it.
    t.Step(1);   // 0.05 s after the call
    EXPECT_FALSE(later);
}

class DestroysAnother : public Component {
public:
    Ref<GameObject> victim;
    // Runs while the frame's destructions are being carried out, so the request has to be picked
    // up in that same pass and not left for the next frame.
    void OnDestroy() override { Destroy(victim.get()); }
};

TEST(Destroy, ObjectsDestroyedFromOnDestroyGoInTheSameFrame) {
    TestEngine t;
    auto* d = t.scene().CreateObject("a")->AddComponent<DestroysAnother>();
    Ref<GameObject> b = t.scene().CreateObject("b");
    d->victim = b;
    Component::Destroy(&d->gameObject());
    t.Step();
    EXPECT_FALSE(b);
}

TEST(Destroy, ComponentAloneLeavesItsObject) {
    TestEngine t;
    GameObject* g = t.scene().CreateObject("o");
    Ref<Probe> p = g->AddComponent<Probe>();
    Component::Destroy(p.get());
    // Destroying a component is deferred as well: it can still be found until the frame ends.
    EXPECT_EQ(g->GetComponent<Probe>(), p.get());
    t.Step();
    EXPECT_FALSE(p);
    EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(g->components().size(), 1u);   // the transform
}

TEST(SceneLoading, LoadsByNameAtTheEndOfTheFrame) {
    TestEngine t;
    int built = 0;
    t.engine().scenes().Register("models", [&](Scene& s) {
        ++built;
        s.CreateObject("Map");
    });
    Ref<GameObject> old = t.scene().CreateObject("old");
    // An unregistered name is refused with false; a known one returns true but is only built
    // during the next Step, which also removes the old scene's objects.
    EXPECT_FALSE(t.engine().scenes().LoadScene("nowhere"));
    EXPECT_TRUE(t.engine().scenes().LoadScene("models"));
    EXPECT_EQ(built, 0);
    t.Step();
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(old);
    EXPECT_EQ(t.engine().scenes().activeName(), "models");
    EXPECT_NE(GameObject::Find("Map"), nullptr);
}

TEST(Transforms, ParentingKeepsWorldPoseAndComposes) {
    TestEngine t;
    Transform& a = t.scene().CreateObject("a")->transform();
    Transform& b = t.scene().CreateObject("b")->transform();
    a.SetPosition(Vector3(10, 0, 0));
    a.SetRotation(Quaternion::Euler(0, 90, 0));
    // One unit along world +z from a. The same turn takes local +x to world -z, so this offset is
    // local -x.
    b.SetPosition(Vector3(10, 0, 1));
    b.SetParent(&a);
    EXPECT_EQ(b.position(), Vector3(10, 0, 1));
    // 90 degrees about y turns +z into +x, so a point 1 ahead of a (world +x) is local +z.
    EXPECT_EQ(b.localPosition(), Vector3(-1, 0, 0));
    EXPECT_EQ(a.TransformPoint(Vector3(0, 0, 1)), Vector3(11, 0, 0));
    // Only the parent moves; b keeps its local offset and is carried from x = 10 to x = 0.
    a.SetPosition(Vector3(0, 0, 0));
    EXPECT_EQ(b.position(), Vector3(0, 0, 1));
    EXPECT_EQ(a.InverseTransformPoint(b.position()), b.localPosition());
    // A cycle is refused.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
}

}  // namespace
