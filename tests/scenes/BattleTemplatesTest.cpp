// BattleTemplatesTest.cpp -- the fighters' catalogue and the templates made from it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/AIMedium.h"
#include "battle/AImilli.h"
#include "battle/AIRange.h"
#include "battle/FireBall.h"
#include "battle/MilliAttackCollider.h"
#include "battle/MobletEnemy.h"
#include "motion/CharacterCollider.h"
#include "motion/CharacterMotor.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "scenes/BattleTemplates.h"
#include "scenes/FighterCatalogue.h"
#include "tests/support/TestEngine.h"
#include "world/CatalogueError.h"

namespace {

TEST(FighterCatalogue, ThreeSpeciesOfEachKindInAStableTable) {
    const FighterCatalogue& c = FighterCatalogue::Default();
    // Saves and balance depend on it: a change here is a change of the game.
    const char* kinds[MobletNames::kCount] = {"range", "mili", "medium", "range", "mili",
                                              "medium", "range", "mili", "medium"};
    // Indexed by the enum's number, so this order must follow TypeMoblet: 0 mili, 1 medium, 2
    // range. For species 0 the table above expects "range", so its kind must have the value 2.
    const char* names[3] = {"mili", "medium", "range"};
    for (int i = 0; i < MobletNames::kCount; ++i)
        EXPECT_STREQ(names[static_cast<int>(c.species[static_cast<size_t>(i)].kind)], kinds[i]) << MobletNames::NameAt(i);
    EXPECT_LE(c.fireballSpeed, FireBall::kMaxSpeed);
}

// Starts from the real catalogue file and spoils one value per case, so each error can only come
// from that one change.
TEST(FighterCatalogue, RefusesABrokenTableWithTheEntryNamed) {
    std::string good;
    {
        std::FILE* f = std::fopen(FighterCatalogue::DefaultPath().c_str(), "rb");
        ASSERT_NE(f, nullptr);
        char buf[4096];
        // The number of bytes read is passed to append, so the last, shorter block adds no
        // leftovers from the block before it.
        size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) good.append(buf, n);
        std::fclose(f);
    }
    // Works on a copy and replaces the first match only, so the good text stays whole for the next
    // case. The search text must match the file exactly, spaces included: realigning the Rat row
    // would make its case fail here.
    auto with = [&good](const std::string& from, const std::string& to) {
        std::string t = good;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    // Each pair is a spoiled text and a fragment its error must contain. In the first, Bat moves
    // from range to mili, so mili has 3 + 1 = 4 species and is refused for the count.
    const std::pair<std::string, std::string> cases[] = {
        {with("\"Bat\": \"range\"", "\"Bat\": \"mili\""), "kind \"mili\" has 4 species"},
        {with("\"Bee\": \"mili\"", "\"Bee\": \"flying\""), "kinds.Bee must be"},
        {with("\"speed\": 7.0", "\"speed\": 9.0"), "fireball.speed must be at most 8"},
        {with("\"arena_radius\": 30.0", "\"arena_radius\": -1"), "arena_radius must be a finite number above 0"},
        {with("\"Rat\":      {\"startHP\": 100", "\"Rat\":      {\"startHP\": 0"), "species.Rat.startHP"},
        {"{", "not valid JSON"},
        // Out of a double's range: the JSON reader's out-of-range error, refused like bad text.
        {with("\"startHP\": 100", "\"startHP\": 1e400"), "not valid JSON"},
    };
    for (const auto& [text, message] : cases) {
        try {
            FighterCatalogue::Parse(text, "fighters.json");
            // Reached only when Parse returns without throwing. The failure isn't fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted: " << message;
        } catch (const CatalogueError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test: the message must open with the source name handed to Parse.
            EXPECT_EQ(std::string(e.what()).rfind("fighters.json: ", 0), 0u);
        }
    }
}

// Nine species, each in a plain and an evolved form, make the eighteen templates. Every one is
// instantiated and its parts are checked on the copy, so references that still have to be set
// after copying show up as null.
TEST(BattleTemplates, EighteenFightersOfTheirSpeciesKindWithEveryPart) {
    TestEngine t;
    const BattleTemplates& templates = BattleTemplates::Default();
    std::set<std::string> names;
    for (int i = 0; i < MobletNames::kCount; ++i)
        for (bool evolved : {false, true}) {
            const std::string species = MobletNames::NameAt(i);
            SCOPED_TRACE(species + (evolved ? " evolved" : ""));
            const PrefabRef& prefab = templates.Fighter(i, evolved);
            ASSERT_TRUE(prefab);
            // The set drops duplicates, so two templates sharing a name would leave fewer than 18
            // at the end.
            names.insert(prefab->name);
            GameObject* g = Component::Instantiate(*prefab, Vector3::zero(), Quaternion::identity());
            // No frame is stepped in this test, so the parts checked below must be there without
            // the help of any update.
            g->SetActive(false);
            // Looked up by the base type, which finds a fighter of any kind. The switch below then
            // ties the catalogue's kind to the concrete class.
            auto* fighter = g->GetComponent<Battled>();
            ASSERT_NE(fighter, nullptr);
            const SOMoblet& so = *fighter->scriptable_obj;
            EXPECT_EQ(so.type, FighterCatalogue::Default().species[static_cast<size_t>(i)].kind);
            // Each kind has its own class and its own hit-check object. Only the range kind must
            // also carry a fireball.
            switch (so.type) {
                case TypeMoblet::mili:
                    EXPECT_NE(dynamic_cast<AImilli*>(fighter), nullptr);
                    EXPECT_TRUE(static_cast<AImilli*>(fighter)->maCheck);
                    break;
                case TypeMoblet::medium:
                    EXPECT_NE(dynamic_cast<AIMedium*>(fighter), nullptr);
                    EXPECT_TRUE(static_cast<AIMedium*>(fighter)->conus_Check);
                    break;
                case TypeMoblet::range:
                    EXPECT_NE(dynamic_cast<AIRange*>(fighter), nullptr);
                    EXPECT_TRUE(static_cast<AIRange*>(fighter)->gm_check_angle);
                    EXPECT_TRUE(so.fireball);
                    break;
            }
            EXPECT_EQ(fighter->name_critter, species);
            EXPECT_TRUE(so.AOE);
            EXPECT_TRUE(fighter->cam_lose);
            EXPECT_NE(fighter->cam_lose->localPosition().z, 0.0f);   // the end camera's ray length
            EXPECT_TRUE(fighter->mac);
            EXPECT_TRUE(fighter->anim);
            EXPECT_NE(g->GetComponent<CharacterCollider>(), nullptr);
            EXPECT_NE(g->GetComponent<CharacterMotor>(), nullptr);
            auto* pe = g->GetComponent<MobletEnemy>();
            ASSERT_NE(pe, nullptr);
            // MobletEnemy must point at the fighter on this same copy, not at the one on the
            // template or on another instance.
            EXPECT_EQ(pe->fighter(), fighter);
            EXPECT_TRUE(pe->portrait);
            EXPECT_TRUE(pe->sparcles_scale);
            // This table is indexed by species alone, so the plain and the evolved form are both
            // held to the same entry.
            EXPECT_EQ(templates.moblet[static_cast<size_t>(i)]->type, so.type);
        }
    EXPECT_EQ(names.size(), 18u);
}

}  // namespace
