// MobletNamesTest.cpp -- the species order, the name lookup and the per-species asset records.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "creatures/SOAllMoblets.h"
#include "creatures/SOMoblet.h"
#include "creatures/MobletNames.h"

namespace {
// Written out separately from the table under test, so that a reordering there is noticed. A
// species' index is also its position in the stored stats list, and a changed order would hand
// saved stats to another species.
const std::array<std::string, 9> kOrder = {"Bat", "Bee", "Bulb", "Charm", "Eve", "Gloomer", "Whisp", "Rat", "Waterboy"};
}  // namespace

TEST(MobletNames, KeepsTheNineSpeciesInTheirFixedOrder) {
    EXPECT_EQ(MobletNames::Names(), kOrder);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(MobletNames::IndexOf(kOrder[i]), i) << kOrder[i];
        EXPECT_EQ(MobletNames::NameAt(i), kOrder[i]);
    }
}

TEST(MobletNames, AnyOtherNameHasIndexMinusOne) {
    // Exact and case-sensitive: no trimming, no folding, no prefix match.
    const std::string others[] = {"", "bat", "BAT", "Bat ", " Bat", "Bats", "Ba", "Water boy", std::string("Bat\0", 4),
                                  "Dragon"};
    // The name built with length 4 holds "Bat" and a null character. A comparison that stops at
    // the null would accept it, so the whole length must count.
    for (const std::string& name : others) EXPECT_EQ(MobletNames::IndexOf(name), -1) << '"' << name << '"';
    // Valid indices are 0..8. Both neighbours of that range give an empty name, so the -1 of a
    // failed lookup can be passed back in without harm to the caller.
    EXPECT_EQ(MobletNames::NameAt(-1), "");
    EXPECT_EQ(MobletNames::NameAt(9), "");
}

TEST(SOAllMoblets, LooksUpSpeciesLikeTheTableAndStartsWithNineEmptyTemplates) {
    SOAllMoblets all;
    // This lookup must agree with MobletNames index for index, including the case-sensitive match
    // and the -1, since the template lists hold one entry per species.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(all.get_tikkit_at_name(kOrder[i]), i);
    EXPECT_EQ(all.get_tikkit_at_name("eve"), -1);

    const SOAllMoblets::Templates* arrays[] = {&all._moblets_in_world_WILD,    &all._moblets_in_world_WILD_evolve,
                                               &all._moblets_in_world_PLAYERS, &all._moblets_in_world_PLAYERS_evolve,
                                               &all._moblets_battle_BOT,       &all._moblets_battle_BOT_evolve};
    // Going through pointers puts all six lists under the same two checks: wild, player and battle
    // bot, each in a plain and an evolved form.
    for (const SOAllMoblets::Templates* templates : arrays) {
        // Fatal, so that a list of the wrong length is reported before its entries are looked at.
        ASSERT_EQ(templates->size(), 9u);  // one per species
        for (const PrefabRef& t : *templates) EXPECT_EQ(t, nullptr);  // unset until a scene fills it
    }
}

TEST(SOMoblet, StartsAsAMeleeFighterWithTheBaseNumbers) {
    const SOMoblet definition;
    EXPECT_EQ(definition.type, TypeMoblet::mili);
    // Exact comparison is sound here, because 2.5 and 100 are represented exactly as float.
    EXPECT_EQ(definition._startMoveSpeed, 2.5f);
    EXPECT_EQ(definition._startHP, 100.0f);
    EXPECT_EQ(definition.startRotationAOE, Vector3(0, 0, 0));
    EXPECT_EQ(definition.AOE, nullptr);
    EXPECT_EQ(definition.fireball, nullptr);
    // The kinds' numbers are the ones a stored or editor value carries.
    EXPECT_EQ(static_cast<int>(TypeMoblet::mili), 0);
    EXPECT_EQ(static_cast<int>(TypeMoblet::medium), 1);
    EXPECT_EQ(static_cast<int>(TypeMoblet::range), 2);
}
