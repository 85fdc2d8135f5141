// ArenaTest.cpp -- the participant and the arena: the defeat hand-over, the endings, leaving the
// arena, the shrink-aways and the end-of-fight camera turn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleHooks.h"
#include "platform/services/Debug.h"
#include "scenes/BattleTemplates.h"
#include "tests/battle/HarnessFight.h"
#include "world/BlockSet.h"
#include "world/Map.h"

namespace {

using Log = std::vector<std::string>;

// Hooks that only write down what the fight asked for, in place of the referee's.
std::shared_ptr<BattleHooks> Recorder(Log& log, bool species_new = false) {
    // The callbacks hold a reference to the caller's log, so it must be alive whenever the fight
    // can call them. They do not carry out what was asked: after a camera or catch request the
    // test itself has to start the shrink-away.
    auto h = std::make_shared<BattleHooks>();
    h->Get_Inv_Now_Count = [] { return 2; };
    // The same answer for every species, so a test decides by one flag whether the beaten creature
    // counts as new.
    h->CatchThisCritter = [species_new](const std::string&) { return species_new; };
    h->MoveCam_NONCATCHING = [&log](Transform*, bool lost, MobletEnemy*, MobletEnemy*) {
        log.push_back(lost ? "camera opponent lost" : "camera player lost");
    };
    h->StartCatching = [&log](Transform*, MobletEnemy*) { log.push_back("catch"); };
    h->FightEnd = [&log] { log.push_back("fight end"); };
    h->GenerateAwardsForBattle = [&log](int own, int theirs) {
        log.push_back("awards " + std::to_string(own) + " " + std::to_string(theirs));
    };
    h->MobletDeath = [&log](GameObject*) { log.push_back("bot creature death"); };
    h->MobletWin = [&log](GameObject*) { log.push_back("bot creature win"); };
    h->VanishSummoned = [&log](GameObject*) { log.push_back("summoned vanish"); };
    h->ClearOkoloPlayer = [&log] { log.push_back("okolo cleared"); };
    h->Caught = [&log](MobletEnemy&) { log.push_back("caught"); };
    return h;
}

MobletEnemy& Pe(Battled* f) { return *f->GetComponent<MobletEnemy>(); }

// Both participants get the same hooks, so the log holds the calls of both sides in the order they
// were made.
void UseHooks(HarnessFight& f, const std::shared_ptr<BattleHooks>& hooks) {
    Pe(f.player).hooks = hooks;
    Pe(f.enemy).hooks = hooks;
}

TEST(DefeatHandOver, OffersACatchOnlyForANewSpeciesBeatenByAtMostFourPoints) {
    struct Case {
        bool species_new;
        MobletStats player;   // the enemy has 1/1/1
        bool offered;
    };
    const Case cases[] = {
        {true, {3, 2, 2, false}, true},    // 7 − 3 = 4
        {true, {3, 3, 2, false}, false},   // 5 more
        {false, {1, 1, 1, false}, false},  // species already in the roster
        {true, {0, 0, 0, false}, true},    // a weaker winner
    };
    for (const Case& c : cases) {
        HarnessFight f("Bee", "Bulb", c.player, {1, 1, 1, false});
        Log log;
        UseHooks(f, Recorder(log, c.species_new));
        // Far more damage than a creature can take, so one hit decides the fight whatever the
        // stats. The hand-over happens inside this call: the log is checked without a step in
        // between.
        f.enemy->GetDamaged(1e6f);
        EXPECT_EQ(log, Log{c.offered ? "catch" : "camera opponent lost"}) << c.player.GetSummStats();
        // A catch takes the winner off the field.
        EXPECT_EQ(f.h.playerFighter()->activeSelf(), !c.offered);
        EXPECT_TRUE(f.player->stop_fight);
    }
}

// The recorder reports a new species here, so the missing catch comes from which side lost and not
// from the roster.
TEST(DefeatHandOver, ALostPlayersCreatureGoesToTheEndCamera) {
    HarnessFight f("Bee", "Bulb");
    Log log;
    UseHooks(f, Recorder(log, true));
    f.player->GetDamaged(1e6f);
    EXPECT_EQ(log, Log{"camera player lost"});
    EXPECT_TRUE(f.player->lose);
    EXPECT_TRUE(f.enemy->stop_fight);
}

TEST(DefeatHandOver, WritesOneLoseLinePerDecidedFight) {
    Log lines;
    // The sink writes into a local vector, so it is removed below before that vector goes away.
    // The inner scope ends first, which means lines written while the fight is torn down are
    // counted too.
    Debug::SetSink([&lines](LogLevel, std::string_view text) { lines.emplace_back(text); });
    {
        HarnessFight f("Bee", "Bulb");
        f.enemy->GetDamaged(1e6f);
        f.enemy->GetDamaged(5.0f);    // after the fight is decided: ignored
        f.player->GetDamaged(1e6f);   // the winner is stopped: ignored too
        while (f.h.Step()) {
        }
        EXPECT_EQ(f.h.EndFight().winner, "players");
    }
    Debug::SetSink(nullptr);
    EXPECT_EQ(lines, Log{"enemys lose"});
}

TEST(BattleSphere, LeavingEndsTheFightForBothWithNoAward) {
    HarnessFight f("Bee", "Bulb");
    Log log;
    UseHooks(f, Recorder(log));
    // The world creatures the fighters stand for, hidden during the fight.
    GameObject* summoned = f.h.scene().CreateObject("summoned");
    GameObject* bot_creature = f.h.scene().CreateObject("bot creature");
    summoned->SetActive(false);
    bot_creature->SetActive(false);
    Pe(f.player).moblet_parent = summoned;
    Pe(f.enemy).moblet_parent = bot_creature;
    // These references turn false once their object is destroyed, which is what the checks after
    // the step rely on.
    const Ref<GameObject> p = f.h.playerFighter(), e = f.h.enemyFighter();
    // Copied now, because the fighter no longer exists when its world creature's position is
    // compared with it.
    const Vector3 enemy_at = e->transform().position();
    p->transform().SetPosition({100, 10, 0});
    f.StepSeconds(0.04);
    // One fight end comes from each participant; there is no awards entry and no bot creature
    // death. The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(log, (Log{"bot creature win", "fight end", "okolo cleared", "fight end"}));
    EXPECT_FALSE(p);
    EXPECT_FALSE(e);
    EXPECT_FALSE(f.h.arena());
    EXPECT_TRUE(summoned->activeSelf());
    EXPECT_TRUE(bot_creature->activeSelf());
    EXPECT_LT(Vector3::Distance(summoned->transform().position(), Vector3(100, 10, 0)), 0.1f);   // where its fighter stood
    EXPECT_LT(Vector3::Distance(bot_creature->transform().position(), enemy_at), 1.0f);
}

TEST(BattleSphere, ALeaveAfterTheFightIsDecidedEndsNothing) {
    // The loser still flying from a knock-back crosses the boundary: the beaten opponent's
    // shrink-away goes on and ends the fight once, with the winner.
    HarnessFight f("Bee", "Bulb");
    // The fight must be decided before the loser is moved. In the other order this would be an
    // ordinary leave, with no winner.
    f.enemy->GetDamaged(1e6f);
    f.h.enemyFighter()->transform().SetPosition({100, 10, 0});
    while (f.h.Step()) {
    }
    const FightRecord r = f.h.EndFight();
    EXPECT_EQ(r.winner, "players");
    EXPECT_FALSE(r.left_arena);
    EXPECT_FALSE(r.fighter_left_behind);
    EXPECT_EQ(r.endings, 3);   // the shrink-away's and each participant's
}

TEST(BattleSphere, FireballsDisappearAtTheBoundary) {
    HarnessFight f("Bee", "Bulb");
    const Vector3 centre = f.h.arena()->transform().position();
    // The ball starts 3 units inside the boundary, and the quarter turn about y points it outwards
    // along x.
    GameObject* ball = Component::Instantiate(*BattleTemplates::Default().fireball, centre + Vector3(27, 2, 0),
                                              Quaternion::Euler(0, 90, 0));
    const Ref<GameObject> g = ball;
    float last_x = 0.0f;
    for (int i = 0; i < 200 && g; ++i) {
        // Read before the step, since the ball may be gone after it; the last value kept is the
        // final position seen while it existed.
        last_x = g->transform().position().x - centre.x;
        f.StepSeconds(0.01);
    }
    EXPECT_FALSE(g);
    EXPECT_LT(last_x, 30.0f + 0.5f);   // arena radius 30, fireball radius 0.25
}

TEST(MobletEnemy, CaughtTwiceShrinksOnceToAFifthInTwoSeconds) {
    HarnessFight f("Bee", "Bulb");
    Log log;
    UseHooks(f, Recorder(log, true));
    f.enemy->GetDamaged(1e6f);
    MobletEnemy& beaten = Pe(f.enemy);
    beaten.Catched(nullptr, nullptr);
    // A second shrink running beside the first would show as a smaller scale after one second or
    // as a repeated "caught" in the log.
    beaten.Catched(nullptr, nullptr);
    const Transform& t = f.h.enemyFighter()->transform();
    f.StepSeconds(1.0);
    // The scale falls evenly from 1 to 0.2 in 2 s, which is 0.4 a second: 0.6 after 1 s and 0.24
    // after 1.9 s.
    EXPECT_NEAR(t.localScale().x, 0.6f, 0.02f);
    f.StepSeconds(0.9);
    EXPECT_NEAR(t.localScale().x, 0.24f, 0.02f);
    EXPECT_EQ(log, Log{"catch"});   // still shrinking
    f.StepSeconds(0.15);            // 0.2 reached at 2 s
    EXPECT_EQ(log, (Log{"catch", "caught", "awards 0 0", "bot creature death", "fight end", "okolo cleared",
                        "fight end"}));
    EXPECT_FALSE(f.h.arena());
}

TEST(MobletEnemy, ABeatenOpponentShrinksToATenthThenTheArenaEnds) {
    HarnessFight f("Bee", "Bulb");
    Log log;
    UseHooks(f, Recorder(log));
    f.enemy->GetDamaged(1e6f);
    Pe(f.enemy).StartScaleNONCatch(nullptr);
    const Ref<GameObject> e = f.h.enemyFighter();
    // At the same 0.4 a second the scale is 1 - 0.88 = 0.12 after 2.2 s. It reaches a tenth at
    // 2.25 s, so the next 0.1 s takes it past the end.
    f.StepSeconds(2.2);
    EXPECT_TRUE(e);
    EXPECT_NEAR(e->transform().localScale().x, 0.12f, 0.02f);
    f.StepSeconds(0.1);
    EXPECT_FALSE(e);
    // The first fight end is the shrink-away's own, where a catch logs "caught" instead; the other
    // two come from the participants.
    EXPECT_EQ(log, (Log{"camera opponent lost", "fight end", "awards 0 0", "bot creature death", "fight end",
                        "okolo cleared", "fight end"}));
}

TEST(ArenaHarness, FightsOnHillyGroundEndSoundly) {
    // One harness runs all nine fights, so anything a fight leaves behind would still be there for
    // the next.
    ArenaHarness h(ArenaGround::hilly, 3);
    const char* species[3] = {"Bee", "Bulb", "Bat"};
    for (int k = 0; k < 9; ++k) {
        // k / 3 picks the player's species and k % 3 the opponent's, which covers all nine
        // pairings: k = 5 is Bulb against Bat.
        const FightRecord r = h.RunFight({Species(species[k / 3]), k % 2 == 1, {2, 2, 2, false}},
                                         {Species(species[k % 3]), false, {2, 2, 2, false}}, 50 + static_cast<uint64_t>(k));
        SCOPED_TRACE(k);
        EXPECT_FALSE(r.non_finite);
        EXPECT_FALSE(r.fighter_left_behind);
        EXPECT_TRUE(r.winner != "none" || r.capped || r.left_arena);
        // Fighters that never reached each other on the slopes could still end by the time cap, so
        // at least one hit is required.
        EXPECT_GT(r.damage_events, 0);
    }
}

TEST(EndCamera, AWalledInLoserTurnsAtMostAFullCircle) {
    HarnessFight f("Bee", "Bulb");
    Log log;
    UseHooks(f, Recorder(log, true));
    // A ring of stone two cells high round the opponent: every direction of the camera ray is blocked.
    Map& map = *f.h.map();
    Block* stone = f.h.scene().FindObjectOfType<BlockSet>()->GetBlock("Stone");
    const Vector3 at = f.h.enemyFighter()->transform().position();
    // Rounded to the nearest cell, because a plain cast cuts towards zero: -9.6 belongs to cell
    // -10, not -9.
    const int cx = static_cast<int>(std::lround(at.x)), cz = static_cast<int>(std::lround(at.z));
    const int y = static_cast<int>(std::lround(at.y));
    for (int x = cx - 3; x <= cx + 3; ++x)
        for (int z = cz - 3; z <= cz + 3; ++z)
            if (std::max(std::abs(x - cx), std::abs(z - cz)) == 2)
                for (int dy = 0; dy < 3; ++dy) map.SetBlock(stone, x, y + dy, z);
    // The ring has to stand before this hit, since the turning is watched from here on.
    f.enemy->GetDamaged(1e6f);
    ASSERT_EQ(log, Log{"catch"});
    const Transform& t = f.h.enemyFighter()->transform();
    f.StepSeconds(1.0);
    const float turned = t.eulerAngles().y;
    f.StepSeconds(0.5);
    EXPECT_NE(t.eulerAngles().y, turned);   // still turning
    // This makes 4 s since the defeat, enough for the whole circle. The angle is then compared
    // over one more second, so a turn that started again would be seen.
    f.StepSeconds(2.5);
    const float done = t.eulerAngles().y;
    f.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(t.eulerAngles().y, done);   // 360 steps and no more
}

}  // namespace
