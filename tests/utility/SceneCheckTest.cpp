// SceneCheckTest.cpp -- the scene-build check names the object and the field of every fault.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Core.h"
#include "tests/support/TestEngine.h"
#include "utility/SceneCheck.h"

namespace {

// Editor data of the kinds the game's components hold.
class AwardTable : public Component {
public:
    // The array has a fixed size of 4, so its count check cannot fail; only an empty entry can be
    // a fault.
    std::array<std::shared_ptr<int>, 4> awards;
    std::vector<std::string> names;
    // The clip lacks the required "End" event until Make adds it at 0.9 s.
    AnimationClip strike{"Strike", 1.0f, false, {{0.4f, "Hit"}}};
};

class SceneCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registered checks are static and outlive a test, so they are cleared both before and
        // after each one.
        SceneCheck::ClearForTests();
        SceneCheck::Register<AwardTable>("AwardTable", [](const AwardTable& a, SceneCheckReport& r) {
            r.Entries("awards", a.awards, 4);
            r.AtLeast("names", a.names, 1);
            r.ClipEvents("strike", a.strike, {"Hit", "End"});
        });
    }
    void TearDown() override { SceneCheck::ClearForTests(); }

    // Fills every checked field, so the table passes as it stands and a test breaks just the parts
    // it is about.
    AwardTable* Make(const char* name, Transform* parent = nullptr) {
        auto* a = t.scene().CreateObject(name, parent)->AddComponent<AwardTable>();
        for (auto& e : a->awards) e = std::make_shared<int>(1);
        a->names = {"Coins"};
        a->strike.events.push_back({0.9f, "End"});
        return a;
    }
    // Each call runs the checks afresh, so a test can alter the scene and ask again.
    std::vector<std::string> Faults() {
        std::vector<std::string> out;
        for (const SceneFault& f : SceneCheck::Run(t.scene())) out.push_back(f.ToString());
        return out;
    }

    TestEngine t;
};

TEST_F(SceneCheckTest, AWholeTableHasNoFault) {
    Make("Bag");
    EXPECT_TRUE(Faults().empty());
}

// The faults come in the order in which the registered check examines the fields: awards, names,
// then strike.
TEST_F(SceneCheckTest, EachFaultNamesTheObjectPathAndTheField) {
    GameObject* canvas = t.scene().CreateObject("Canvas");
    AwardTable* a = Make("Bag", &canvas->transform());
    a->awards[2] = nullptr;
    a->names = {"Coins", ""};
    // Replacing the list causes two faults: "Hit" at 1.5 s lies beyond the 1.0 s clip, and "End"
    // is gone. "Hit" is not reported as missing, since it exists.
    a->strike.events = {{1.5f, "Hit"}};
    EXPECT_EQ(Faults(), (std::vector<std::string>{
                            "Canvas/Bag: AwardTable.awards[2] is empty",
                            "Canvas/Bag: AwardTable.names[1] is empty",
                            "Canvas/Bag: AwardTable.strike clip \"Strike\" has event \"Hit\" at 1.500000 s, outside its "
                            "1.000000 s",
                            "Canvas/Bag: AwardTable.strike clip \"Strike\" has no event \"End\"",
                        }));
}

TEST_F(SceneCheckTest, WrongSizesAndHiddenObjectsAreCheckedToo) {
    AwardTable* a = Make("Shop");
    a->names.clear();
    a->gameObject().SetActive(false);   // a hidden panel is filled in the editor all the same
    EXPECT_EQ(Faults(), (std::vector<std::string>{"Shop: AwardTable.names has 0 entries, needs at least 1"}));

    struct Sized : Component {
        std::vector<int*> slots;
    };
    SceneCheck::Register<Sized>("Sized", [](const Sized& s, SceneCheckReport& r) { r.Entries("slots", s.slots, 3); });
    int x = 0;
    // Both slots are filled, so the count of 2 instead of 3 is the only fault.
    t.scene().CreateObject("Row")->AddComponent<Sized>()->slots = {&x, &x};
    // The table in "Shop" is still faulty and is reported as well, so the new fault is read from
    // the end.
    EXPECT_EQ(Faults().back(), "Row: Sized.slots has 2 entries, needs 3");
    EXPECT_EQ(SceneCheck::Describe("models", {{"Row", "Sized.slots", "is empty"}}),
              "scene \"models\": Row: Sized.slots is empty\n");
}

TEST_F(SceneCheckTest, RegisteringATypeAgainReplacesItsCheck) {
    SceneCheck::Register<AwardTable>("AwardTable", [](const AwardTable&, SceneCheckReport& r) { r.Fail("x", "y"); });
    // A whole table passes the old check, so a leftover copy would add no fault below; the count
    // is what rules it out.
    EXPECT_EQ(SceneCheck::registeredCount(), 1u);
    Make("Bag");
    // Fail joins the registered type name, the field and the message: "AwardTable", "x" and "y"
    // give "AwardTable.x y".
    EXPECT_EQ(Faults(), (std::vector<std::string>{"Bag: AwardTable.x y"}));
}

}  // namespace
