// FighterTest.cpp -- the fighter base and its kinds in a harness fight: start-up, flight, stun,
// slow, knock-back, shield, cooldowns and the charge.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/MiliAttackCheck.h"
#include "platform/anim/Animator.h"
#include "platform/ui/ProgressBar.h"
#include "tests/battle/HarnessFight.h"

namespace {

TEST(FighterStartUp, HpSpeedAndDifficultyFromTheStatPoints) {
    struct Case {
        const char* what;
        const char* species;
        bool as_enemy;
        MobletStats stats;
        int roster;
        float hp, speed, podkrutka;
    };
    // _startHP 100 and _startMoveSpeed 2.5 for every species; speed = 0.5 grown + 2.5.
    const Case cases[] = {
        {"no points", "Bee", false, {0, 0, 0, false}, 2, 100.0f, 3.0f, 1.0f},
        {"melee opponent, 2 health: g = 30 x 0.6", "Bee", true, {0, 2, 0, false}, 2, 139.24f, 3.0f, 0.6f},
        {"ranged player, 3 health: 100 x 1.1^3", "Bat", false, {0, 3, 0, false}, 2, 133.1f, 3.0f, 1.0f},
        {"cone opponent, first roster: HP growth ignores the factor", "Bulb", true, {0, 2, 2, false}, 1, 144.0f,
         2.5f + 0.5f * 1.12f * 1.12f, 0.4f},
        {"melee player, 3 speed: 10 % a point", "Bee", false, {0, 0, 3, false}, 2, 100.0f, 2.5f + 0.5f * 1.331f, 1.0f},
    };
    for (const Case& c : cases) {
        HarnessFight f(c.as_enemy ? "Bulb" : c.species, c.as_enemy ? c.species : "Bulb", c.as_enemy ? MobletStats{} : c.stats,
                       c.as_enemy ? c.stats : MobletStats{}, c.roster);
        const Battled* b = c.as_enemy ? f.enemy : f.player;
        EXPECT_NEAR(b->max_HP, c.hp, 1e-3f) << c.what;
        EXPECT_NEAR(b->HP_enemy, c.hp, 1e-3f) << c.what;
        EXPECT_NEAR(b->current_move_speed, c.speed, 1e-4f) << c.what;
        EXPECT_NEAR(HarnessFight::Motor(const_cast<Battled*>(b)).moveSpeed, c.speed, 1e-4f) << c.what;
        EXPECT_FLOAT_EQ(b->podkrutka, c.podkrutka) << c.what;
    }
}

TEST(FighterStartUp, TheOpponentsAttacksUseTheFactorStartUpGives) {
    // Set up before start-up, the strike box still gets 0.4, not the template's 1.0.
    HarnessFight f("Bulb", "Bee", {}, {2, 0, 0, false}, 1);
    const auto* melee = static_cast<AImilli*>(f.enemy);
    EXPECT_NEAR(melee->maCheck->StartDamage, 7.7f * 1.08f * 1.08f, 1e-4f);
}

TEST(FighterFlee, ComparesHpFractionsAndNeverDividesByNothing) {
    struct Case {
        float mine, max_mine, theirs, max_theirs;
        bool flees;
    };
    const Case cases[] = {
        {30, 100, 80, 100, true},    // 37.5 < 40
        {40, 100, 80, 100, false},   // 50
        {30, 100, 0, 100, false},    // the opponent at 0 HP
        {30, 100, -5, 100, false},   // below 0 after the killing hit
        {30, 100, 80, 0, false},     // no maximum
        {30, 0, 80, 100, false},
    };
    for (const Case& c : cases) {
        HarnessFight f("Bulb", "Bulb");
        f.player->HP_enemy = c.mine;
        f.player->max_HP = c.max_mine;
        f.enemy->HP_enemy = c.theirs;
        f.enemy->max_HP = c.max_theirs;
        EXPECT_EQ(f.player->CheckEscape(), c.flees) << c.mine << "/" << c.max_mine << " vs " << c.theirs << "/" << c.max_theirs;
    }
}

TEST(FighterShield, AbsorbsExactlyOneHitThenCoolsDown) {
    HarnessFight f("Bee", "Bulb");
    f.Freeze(f.player);
    auto* medium = static_cast<AIMedium*>(f.enemy);
    medium->Use_shield();
    const float hp = medium->HP_enemy;
    medium->GetDamaged(10.0f);
    EXPECT_FLOAT_EQ(medium->HP_enemy, hp);
    EXPECT_FALSE(medium->is_shielded);
    EXPECT_TRUE(medium->kd_on_shield);
    medium->GetDamaged(10.0f);
    EXPECT_FLOAT_EQ(medium->HP_enemy, hp - 10.0f);
    // A stun against a raised shield only drops it.
    medium->kd_on_shield = false;
    medium->Use_shield();
    medium->SetStan();
    EXPECT_FALSE(medium->is_shielded);
    EXPECT_NE(medium->state_this, state_enemy::stanned);
}

TEST(FighterStun, LastsThreeFourSecondsAndOverlappingStunsEachEndOnTheirOwn) {
    HarnessFight f("Bulb", "Bee");
    f.Freeze(f.enemy);
    Battled* b = f.player;
    b->SetStan();
    EXPECT_EQ(b->state_this, state_enemy::stanned);
    EXPECT_TRUE(b->dont_attack);
    f.StepSeconds(1.0);
    b->SetStan();   // a second stun, 1 s into the first
    f.StepSeconds(2.3);
    EXPECT_EQ(b->state_this, state_enemy::stanned);
    f.StepSeconds(0.2);   // 3.5 s: the first stun's end sends it back to pursue
    EXPECT_NE(b->state_this, state_enemy::stanned);
    EXPECT_FALSE(b->dont_attack);
    EXPECT_FALSE(b->use_Aoe);
    // The second's end (at 4.4 s) runs on its own; the fighter keeps fighting after it.
    f.StepSeconds(1.0);
    EXPECT_NE(b->state_this, state_enemy::stanned);
}

TEST(FighterStun, LosesAnAttackWhoseClipHadNotBegun) {
    HarnessFight f("Bee", "Bulb");
    f.Freeze(f.enemy);
    Battled* b = f.player;
    b->Anim_AOE();     // the area attack's trigger is set, its clip not yet begun
    b->SetStan();      // in the same frame
    EXPECT_FALSE(b->anim->GetBool("AoeAttack"));
    f.StepSeconds(3.5);
    EXPECT_FALSE(b->use_Aoe);
    EXPECT_FALSE(b->last_aoe);   // never released after the stun either
}

TEST(FighterReset, ResetBattleKeepsTheHpAndResFullHpRefillsIt) {
    HarnessFight f("Bee", "Bulb");
    Battled* b = f.player;
    b->GetDamaged(30.0f);
    b->stop_fight = true;
    b->ResetBattle();
    EXPECT_FLOAT_EQ(b->HP_enemy, b->max_HP - 30.0f);
    EXPECT_FALSE(b->stop_fight);
    EXPECT_EQ(b->state_this, state_enemy::pursue);
    b->ResFullHP();
    EXPECT_FLOAT_EQ(b->HP_enemy, b->max_HP);
    EXPECT_FLOAT_EQ(f.h.hud().pbp_player->value(), b->max_HP);
}

TEST(FighterStun, ReturnsAFleeingFighterToFlight) {
    HarnessFight f("Bulb", "Bee");
    f.Freeze(f.enemy);
    f.player->HP_enemy = 10.0f;
    f.StepSeconds(0.02);
    ASSERT_EQ(f.player->state_this, state_enemy::escape);
    f.player->SetStan();
    f.StepSeconds(3.5);
    EXPECT_EQ(f.player->state_this, state_enemy::escape);
}

TEST(FighterSlow, AThirdForSixSecondsOverlapsWithoutCompoundingAndRestoresTheNominalSpeed) {
    HarnessFight f("Bulb", "Bee");
    f.Freeze(f.enemy);
    Battled* b = f.player;
    const float nominal = b->current_move_speed;
    b->FreezeSpeed();
    f.StepSeconds(1.0);
    EXPECT_NEAR(HarnessFight::Motor(b).moveSpeed, nominal / 3.0f, 1e-5f);
    b->FreezeSpeed();   // a second slow takes the same slowed speed, not a ninth
    f.StepSeconds(0.5);
    EXPECT_NEAR(HarnessFight::Motor(b).moveSpeed, nominal / 3.0f, 1e-5f);
    // 6.3 s: the first slow has ended (restoring the nominal speed at 6 s) and the second, still
    // running, has held its speed again since.
    f.StepSeconds(4.8);
    EXPECT_NEAR(HarnessFight::Motor(b).moveSpeed, nominal / 3.0f, 1e-5f);
    f.StepSeconds(0.9);
    EXPECT_NEAR(HarnessFight::Motor(b).moveSpeed, nominal, 1e-5f);
}

TEST(FighterKnockBack, LandsBackInPursueAndGivesUpWaitingForGroundAfterThreeSeconds) {
    {
        HarnessFight f("Bulb", "Bee");
        f.Freeze(f.enemy);
        f.player->Exploison();
        EXPECT_EQ(f.player->state_this, state_enemy::exploused);
        f.StepSeconds(0.05);
        EXPECT_TRUE(f.player->is_explosed);
        f.StepSeconds(3.0);   // flown back and landed on the flat ground
        EXPECT_EQ(f.player->state_this, state_enemy::pursue);
        EXPECT_FALSE(f.player->is_explosed);
    }
    {
        // Knocked off the edge of the world: it never lands. The arena is taken away first so
        // that the fall does not end the fight.
        HarnessFight f("Bulb", "Bee");
        f.Freeze(f.enemy);
        Component::Destroy(&f.h.arena()->gameObject());
        f.h.playerFighter()->transform().SetPosition({300, 50, 0});
        f.player->Exploison();
        f.StepSeconds(3.9);
        EXPECT_EQ(f.player->state_this, state_enemy::exploused);
        f.StepSeconds(0.3);   // 1 s of flight and 3 s of waiting
        EXPECT_EQ(f.player->state_this, state_enemy::pursue);
        EXPECT_FALSE(f.player->dont_attack);
    }
}

TEST(AIRange, FleesAtAThirdOfItsNominalSpeedHoweverOftenItStartsFleeing) {
    HarnessFight f("Bat", "Bee");
    f.Freeze(f.enemy);
    Battled* b = f.player;
    const float nominal = b->current_move_speed;
    b->HP_enemy = 10.0f;
    f.StepSeconds(0.02);
    ASSERT_EQ(b->state_this, state_enemy::escape);
    EXPECT_NEAR(HarnessFight::Motor(b).moveSpeed, nominal / 3.0f, 1e-5f);
    b->Exploison();   // lands in pursue, and the flee test sends it off again
    f.StepSeconds(3.0);
    ASSERT_EQ(b->state_this, state_enemy::escape);
    EXPECT_FLOAT_EQ(b->current_move_speed, nominal);
    EXPECT_NEAR(HarnessFight::Motor(b).moveSpeed, nominal / 3.0f, 1e-5f);
}

TEST(AIRange, AnAreaAttackBegunDuringACastWaitsForTheThrowAndBothEnd) {
    HarnessFight f("Bat", "Bee");
    f.Freeze(f.enemy);
    auto* r = static_cast<AIRange*>(f.player);
    for (int i = 0; i < 500 && !r->fireball_cast; ++i) f.StepSeconds(0.01);
    ASSERT_TRUE(r->fireball_cast);
    r->Anim_AOE();
    // The throw and its end come first, then the area attack's release: nothing is left hanging.
    double cast_ended = -1, released = -1;
    for (int i = 1; i <= 200 && released < 0; ++i) {
        f.StepSeconds(0.01);
        if (cast_ended < 0 && !r->fireball_cast) cast_ended = i * 0.01;
        if (!r->use_Aoe) released = i * 0.01;
    }
    EXPECT_TRUE(r->last_fireball);
    EXPECT_GT(cast_ended, 0.0);
    EXPECT_GT(released, cast_ended);
    EXPECT_TRUE(r->last_aoe);
}

TEST(AIRange, AreaCooldownWindowsGrowByHalfASecondPerAreaAttack) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        HarnessFight f("Bat", "Bee", {}, {}, 2, seed);
        f.Freeze(f.enemy);
        Battled* b = f.player;
        double first_end = -1, begun = -1, second_end = -1;
        const double start = Time::timeAsDouble() - ArenaHarness::kFrameSeconds;
        for (int frame = 0; frame < 4000 && second_end < 0; ++frame) {
            f.StepSeconds(0.01);
            const double t = Time::timeAsDouble() - start;
            if (first_end < 0 && !b->kd_on_aoe) first_end = t;
            if (begun < 0 && b->kd_increaser > 0.0f) begun = t;
            if (begun >= 0 && t > begun && !b->kd_on_aoe) second_end = t;
        }
        EXPECT_GE(first_end, 14.0) << seed;
        EXPECT_LE(first_end, 16.0 + 0.02) << seed;
        ASSERT_GE(begun, 0.0) << seed;
        EXPECT_GE(second_end - begun, 14.5 - 0.02) << seed;
        EXPECT_LE(second_end - begun, 16.5 + 0.02) << seed;
    }
}

TEST(AImilli, FirstChargeComesNoEarlierThanFifteenSeconds) {
    HarnessFight f("Bee", "Bulb");
    f.Freeze(f.enemy);
    auto* melee = static_cast<AImilli*>(f.player);
    double charged_at = -1;
    const double start = Time::timeAsDouble();
    for (int frame = 0; frame < 1700 && charged_at < 0; ++frame) {
        // Just before the cooldown ends the opponent stands 9 away again, in the open.
        if (frame == 1450) {
            const Transform& me = f.h.playerFighter()->transform();
            f.h.enemyFighter()->transform().SetPosition(me.position() + me.forward() * 9.0f);
        }
        f.StepSeconds(0.01);
        if (melee->charged) charged_at = Time::timeAsDouble() - start;
    }
    EXPECT_GE(charged_at, 15.0 - 0.02);
    EXPECT_LE(charged_at, 16.0);
}

TEST(AImilli, AChargeEndingDuringFlightLeavesTheFlightSpeed) {
    HarnessFight f("Bee", "Bulb");
    f.Freeze(f.enemy);
    auto* melee = static_cast<AImilli*>(f.player);
    for (int frame = 0; frame < 1700 && !melee->charged; ++frame) {
        if (frame == 1450) {
            const Transform& me = f.h.playerFighter()->transform();
            f.h.enemyFighter()->transform().SetPosition(me.position() + me.forward() * 9.0f);
        }
        f.StepSeconds(0.01);
    }
    ASSERT_TRUE(melee->charged);
    melee->HP_enemy = 10.0f;   // flees from the next frame on, the charge still running
    f.StepSeconds(4.5);
    ASSERT_FALSE(melee->charged);
    EXPECT_EQ(melee->state_this, state_enemy::escape);
    EXPECT_NEAR(HarnessFight::Motor(melee).moveSpeed, melee->current_move_speed / 3.0f, 1e-5f);
}

}  // namespace
