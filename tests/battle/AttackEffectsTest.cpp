// AttackEffectsTest.cpp -- strike box, cone, areas, blasts and fireballs against a stand-in target.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/AOEScript.h"
#include "battle/BattleGrowth.h"
#include "battle/ConusAttack.h"
#include "battle/FireBall.h"
#include "battle/ImpulseGo.h"
#include "battle/TeloLookAt.h"
#include "battle/MiliAttackCheck.h"
#include "battle/MilliAttackCollider.h"
#include "battle/OneShotEffect.h"
#include "battle/StannedAOE.h"
#include "battle/TestExplose.h"
#include "tests/battle/EffectWorld.h"

namespace {

using Log = std::vector<std::string>;

// Must spell a hit just as DummyFighter::GetDamaged writes it, since the tests compare log text:
// std::to_string keeps six decimals, so 7.7f reads "damage 7.700000" on both sides and a wanted
// value has to agree to that precision.
std::string Damage(float d) { return "damage " + std::to_string(d); }

// The wanted values follow base x (1 + q x podkrutka / 100)^points. The factor scales the growth
// and not the base: the slow area gives 1 x (1 + 20 x 0.4 / 100) = 1.08, while a strike without
// points stays at 7.7.
TEST(AttackDamage, GrowsOncePerAttackPointScaledByTheDifficulty) {
    struct Case {
        const char* what;
        float base, q;
        int points;
        float podkrutka, want;
    };
    const Case cases[] = {
        {"strike, no points", 7.7f, 20, 0, 1.0f, 7.7f},
        {"fireball, 3 points, player: 9 x 1.3^3", 9.0f, 30, 3, 1.0f, 19.773f},
        {"cone, 2 points: 4 x 1.1^2", 4.0f, 10, 2, 1.0f, 4.84f},
        {"stun blast, 2 points, opponent 0.6: 7 x 1.06^2", 7.0f, 10, 2, 0.6f, 7.8652f},
        {"slow area, 1 point, first roster 0.4", 1.0f, 20, 1, 0.4f, 1.08f},
        {"negative points count as none", 9.0f, 30, -5, 1.0f, 9.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(AttackDamage(c.base, c.q, c.points, c.podkrutka), c.want, 1e-3f) << c.what;
    // Points from an edited save: the loop runs at most kMaxStatPoints times.
    EXPECT_EQ(CappedPoints(2000000000), kMaxStatPoints);
    // Exact equality is fair here, because a capped count makes both calls do the same float
    // multiplications.
    EXPECT_EQ(GrowPerPoint(1.0f, 0.001f, 2000000000), GrowPerPoint(1.0f, 0.001f, kMaxStatPoints));
    // So many points overflow a float: the values stay finite, and such a hit still kills.
    const float huge_hp = GrowPerPoint(100.0f, 30.0f, kMaxStatPoints);
    // The hit starts at 9 against 100 HP and grows at the same rate, so it can only catch up once
    // both values have reached the upper limit.
    const float huge_hit = AttackDamage(9.0f, 30.0f, kMaxStatPoints, 1.0f);
    EXPECT_TRUE(std::isfinite(huge_hp));
    EXPECT_TRUE(std::isfinite(huge_hit));
    // Needs both values finite: infinity minus infinity is NaN, and NaN <= 0 is false.
    EXPECT_LE(huge_hp - huge_hit, 0.0f);
}

// The cone around a target that stays in it: which physics step brought which hit.
std::vector<std::pair<int, std::string>> ConeHits(int attack, int speed, float podkrutka, int steps,
                                                  int leave_at = -1) {
    EffectWorld w;
    MobletEnemy* target = w.MakeTarget({0, 0, 0});
    auto* cone = w.MakeBoxEffect<ConusAttack>({0, 0.6f, 0}, {3, 3, 3});
    EXPECT_FALSE(cone->isOn());   // off from its creation
    cone->Initialize(target, attack, speed, podkrutka);
    // Set by hand because no hit is counted while this is false, as the block test below shows.
    cone->no_block = true;
    cone->Attack(true);
    std::vector<std::pair<int, std::string>> hits;
    for (int step = 1; step <= steps; ++step) {
        // The target moves before the physics step, so step `leave_at` already finds it outside
        // and the next one finds it back. With the default of -1 neither this line nor the next
        // matches, as steps start at 1.
        if (step == leave_at) target->transform().SetPosition({10, 0, 0});
        if (step == leave_at + 1) target->transform().SetPosition({0, 0, 0});
        // Entries from this index on were written during the coming step, which is how each hit
        // gets its step number.
        const size_t before = w.log.size();
        w.PhysicsSteps(1);
        for (size_t i = before; i < w.log.size(); ++i) hits.emplace_back(step, w.log[i]);
    }
    return hits;
}

// The count starts at start_delay and gains one per step inside: 15 + 45 = 60 is tier 1 (4.84), 15
// + 105 = 120 tier 2 (9.68), and so on. At step 285 the count is 300, a fifth 60, yet the damage
// stays at 4 x 4.84 = 19.36.
TEST(ConusAttack, HitsClimbATierEverySixtyStepsUpToFourTimes) {
    using Hits = std::vector<std::pair<int, std::string>>;
    // start_delay 15: the first whole 60 is reached after 45 steps.
    EXPECT_EQ(ConeHits(2, 0, 1.0f, 300), (Hits{{45, Damage(4.84f)},
                                               {105, Damage(9.68f)},
                                               {165, Damage(14.52f)},
                                               {225, Damage(19.36f)},
                                               {285, Damage(19.36f)}}));
    // 8 speed points: start_delay 15 x 1.3^8 = 122.3, so the very first step is already tier 2.
    const Hits fast = ConeHits(0, 8, 1.0f, 40);
    // Stops the test here when there are no hits, since front() on an empty vector is undefined.
    ASSERT_FALSE(fast.empty());
    // The first step takes the count to about 123, which holds two whole 60s: 2 x 4 = 8.
    EXPECT_EQ(fast.front(), (std::pair<int, std::string>{1, Damage(8.0f)}));
}

// Leaving drops both the count and the tier. Steps 51 to 95 are 45 steps, so the count goes from
// 15 to 60 again and the second hit is 4.84, not 9.68. The next would come at step 155, past the
// 120 run here.
TEST(ConusAttack, OneStepOutStartsTheLadderAgain) {
    using Hits = std::vector<std::pair<int, std::string>>;
    // Out at step 50 (one hit taken), back at 51: 45 more steps to the first tier again.
    EXPECT_EQ(ConeHits(2, 0, 1.0f, 120, 50), (Hits{{45, Damage(4.84f)}, {95, Damage(4.84f)}}));
}

TEST(ConusAttack, ABlockInFrontHoldsTheCountAndSwitchingOffResetsIt) {
    EffectWorld w;
    MobletEnemy* target = w.MakeTarget({0, 0, 0});
    auto* cone = w.MakeBoxEffect<ConusAttack>({0, 0.6f, 0}, {3, 3, 3});
    cone->Initialize(target, 0, 0, 1.0f);
    cone->Attack(true);
    cone->no_block = false;
    // Without the block, the first hit would have come at step 45.
    w.PhysicsSteps(100);
    EXPECT_EQ(w.log, Log{});
    EXPECT_FLOAT_EQ(cone->time_in, 15.0f);
    cone->no_block = true;
    // 30 steps bring the count to 45, short of the first hit at 60, so switching off has a partial
    // count to throw away.
    w.PhysicsSteps(30);
    cone->Attack(false);
    EXPECT_FLOAT_EQ(cone->time_in, 15.0f);
    EXPECT_FLOAT_EQ(cone->multiple_damage, 0.0f);
}

TEST(MiliAttackCheck, EachStrikeHitsATargetAlreadyInsideOnce) {
    EffectWorld w;
    MobletEnemy* target = w.MakeTarget({0, 0, 0});
    // The box starts disabled around a target that does not move, so the hit must come from the
    // box switching on and not from the target walking in.
    auto* strike = w.MakeBoxEffect<MiliAttackCheck>({0, 0.6f, 0.5f}, {1.2f, 1.2f, 1.2f}, false);
    strike->Initialize(target, 0, 1.0f);
    w.PhysicsSteps(5);
    EXPECT_EQ(w.log, Log{});   // starts disabled
    strike->Attack();
    // The box is open for about ten physics steps of 0.02 s, yet one strike may log just one hit.
    w.Seconds(0.5);
    EXPECT_EQ(w.log, Log{Damage(7.7f)});
    EXPECT_FALSE(strike->bc->enabled());   // off again after 0.2 s
    // The target has not left in between, so the second hit shows that the once-only limit is
    // renewed by each strike.
    strike->Attack();
    w.Seconds(0.5);
    EXPECT_EQ(w.log, (Log{Damage(7.7f), Damage(7.7f)}));
}

TEST(MilliAttackCollider, TellsTheOpponentEveryStepWhileInReachAndOnceWhenItLeaves) {
    EffectWorld w;
    MobletEnemy* opponent = w.MakeTarget({0, 0, 0});
    auto* reach = w.MakeBoxEffect<MilliAttackCollider>({0, 0.6f, 0}, {3, 3, 3});
    reach->InitializePE(opponent);
    w.PhysicsSteps(3);
    EXPECT_EQ(w.log, (Log{"can", "can", "can"}));
    // Emptied so that the comparison below sees only what comes after the opponent has left.
    w.log.clear();
    opponent->transform().SetPosition({10, 0, 0});
    // Three steps outside but one "cannot": leaving is reported as a change, whereas being in
    // reach is repeated every step.
    w.PhysicsSteps(3);
    EXPECT_EQ(w.log, Log{"cannot"});
}

TEST(AOEScript, SlowsOnceAndHitsEvery1_2SecondsWhileTheTargetStays) {
    struct Case {
        double leave_after;   // seconds; < 0: stays
        Log want;
    };
    const Case cases[] = {
        // Hits at 0, 1.2, ... 7.2 s, then the area is gone at 8 s: 7 hits.
        {-1, {"slow", Damage(1), Damage(1), Damage(1), Damage(1), Damage(1), Damage(1), Damage(1)}},
        // Out after 2 s: the hits of 0 and 1.2 s only, and none when it comes back.
        {2.0, {"slow", Damage(1), Damage(1)}},
    };
    for (const Case& c : cases) {
        EffectWorld w;
        MobletEnemy* target = w.MakeTarget({0, 0, 0});
        auto* area = w.MakeBoxEffect<AOEScript>({0, 0.5f, 0}, {4, 2, 4});
        area->SetTarget(target, 0, 1.0f);
        // Taken while the area still exists. The Ref turns false when the object is destroyed,
        // whereas the plain `area` pointer must not be used after that.
        const Ref<GameObject> object = &area->gameObject();
        if (c.leave_after >= 0) {
            w.Seconds(c.leave_after);
            target->transform().SetPosition({10, 0, 0});
            w.Seconds(1.0);
            // Back at 3 s, with 5 s of the area's life left, so a hit or a second "slow" on
            // re-entry would show up in the log.
            target->transform().SetPosition({0, 0, 0});
        }
        // Brings the total to 9 s, or 12 s in the leaving case, both past the area's 8 s.
        w.Seconds(9.0);
        EXPECT_EQ(w.log, c.want) << "leave after " << c.leave_after;
        EXPECT_FALSE(object) << "the area removes itself after 8 s";
    }
}

TEST(DelayedBlast, HitsATargetAlreadyInsideWhenItSwitchesOnThenGoes) {
    EffectWorld w;
    w.MakeTarget({0, 0, 0});
    MobletEnemy* target = w.t.scene().FindObjectOfType<MobletEnemy>();
    auto* stun = w.MakeBoxEffect<StannedAOE>({0, 0.5f, 0}, {4, 2, 4}, false);
    // The box opens after time_delay - time_destroy, here 1.2 - 0.3 = 0.9 s, and then stays open
    // for time_destroy.
    stun->time_delay = 1.2f;
    stun->time_destroy = 0.3f;
    stun->SetKogo(target, 0, 1.0f);
    auto* knock = w.MakeBoxEffect<TestExplose>({0, 0.5f, 0}, {4, 2, 4}, false);
    knock->time_delay = 1.0f;
    knock->time_destroy = 0.3f;
    knock->Initialize(target, 0, 1.0f);
    const Ref<GameObject> a = &stun->gameObject(), b = &knock->gameObject();
    w.Seconds(0.6);
    EXPECT_EQ(w.log, Log{});   // both still waiting (0.9 and 0.7 s)
    w.Seconds(0.5);
    // The knock-back's box opens at 0.7 s, the stun's at 0.9 s; each status effect before its damage.
    EXPECT_EQ(w.log, (Log{"knock", Damage(9), "stun", Damage(7)}));
    // Now at 2.4 s. Each object goes 1 s after its box closes: the knock-back at 0.7 + 0.3 + 1 =
    // 2.0 s, the stun at 0.9 + 0.3 + 1 = 2.2 s.
    w.Seconds(1.3);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST(DelayedBlast, AWaitBelowZeroOpensTheBoxAtOnce) {
    EffectWorld w;
    MobletEnemy* target = w.MakeTarget({0, 0, 0});
    auto* knock = w.MakeBoxEffect<TestExplose>({0, 0.5f, 0}, {4, 2, 4}, false);
    knock->time_delay = 0.2f;   // below time_destroy: the wait would be −0.3 s
    knock->time_destroy = 0.5f;
    knock->Initialize(target, 0, 1.0f);
    const Ref<GameObject> g = &knock->gameObject();
    // Time for two physics steps at least, and far less than either configured time.
    w.Seconds(0.05);
    EXPECT_EQ(w.log, (Log{"knock", Damage(9)}));
    // Now at 1.35 s, just short of the removal at 1.5 s; the next wait ends at 1.65 s.
    w.Seconds(1.3);
    EXPECT_TRUE(g);    // 0.5 s on, then 1 s off
    w.Seconds(0.3);
    EXPECT_FALSE(g);
}

// A fireball like the template's: trigger ball of radius 0.25 on its feet, no gravity.
FireBall* MakeFireBall(EffectWorld& w, Vector3 at, float speed, const PrefabRef& impact) {
    Scene& scene = w.t.scene();
    scene.BeginBuild();
    GameObject* g = scene.CreateObject("fireball");
    g->tag = "FireBall";
    g->transform().SetPosition(at);
    auto* sphere = g->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.25f;
    // Raised by its own radius, so the ball's lowest point is at the object's position.
    sphere->center = Vector3(0, 0.25f, 0);
    g->AddComponent<Rigidbody>()->useGravity = false;
    auto* c = g->AddComponent<CharacterCollider>();
    c->radius = 0.25f;
    // Twice the radius, which leaves the capsule no straight part: it has the same shape as the
    // trigger ball.
    c->height = 0.5f;
    auto* f = g->AddComponent<FireBall>();
    f->speed = speed;
    f->destr_gm = impact;
    scene.EndBuild();
    return f;
}

TEST(FireBall, StopsAtAOneBlockWallAtTheFastestTemplateSpeed) {
    for (float speed : {2.0f, 5.0f, FireBall::kMaxSpeed}) {
        EffectWorld w;
        // The block also spans y from 0.5 to 1.5, and the ball, from 0.8 to 1.3 high, meets its
        // face squarely.
        w.map->SetBlock(&w.stone, 0, 1, 6);   // one block: z from 5.5 to 6.5
        int impacts = 0;
        // The prefab's build function only counts, so `impacts` is the number of times the effect
        // was created.
        auto impact = std::make_shared<const Prefab>(Prefab{"impact", [&impacts](GameObject&) { ++impacts; }});
        FireBall* ball = MakeFireBall(w, {0, 0.8f, 0}, speed, impact);
        const Ref<GameObject> g = &ball->gameObject();
        float furthest = 0.0f;
        // 500 frames are 5 s; even at speed 2 the ball needs only about 2.6 s to reach the wall.
        for (int frame = 0; frame < 500 && g; ++frame) {
            // Read before the step, because the step may destroy the ball; what remains is the
            // last position it had while alive.
            furthest = g->transform().position().z;
            w.t.Step();
        }
        EXPECT_FALSE(g) << speed;
        // Touching begins at z = 5.25; ten frames at most `speed` / 10 further on.
        EXPECT_LT(furthest, 5.25f + speed / 10.0f + 0.02f) << speed;
        EXPECT_EQ(impacts, 1) << speed;
    }
}

TEST(FireBall, HitsItsTargetOnceAndIgnoresOthers) {
    EffectWorld w;
    MobletEnemy* bystander = w.MakeTarget({0, 0, 3});
    // Only the real target writes to the log. The bystander stands in the line of flight at z = 3,
    // so a ball that stopped there would leave the log empty.
    static_cast<DummyFighter*>(bystander->fighter())->log = nullptr;
    MobletEnemy* target = w.MakeTarget({0, 0, 6});
    FireBall* ball = MakeFireBall(w, {0, 0.5f, 0}, 6.0f, nullptr);
    ball->Initialize(target, 3, 1.0f);
    const Ref<GameObject> g = &ball->gameObject();
    // At speed 6 the ball touches the target's near side after about 0.9 s: (6 - 0.4 - 0.25) / 6.
    w.Seconds(1.5);
    // Three points at 30 % each, multiplied out in floats to about 19.773.
    EXPECT_EQ(w.log, Log{Damage(9.0f * 1.3f * 1.3f * 1.3f)});
    EXPECT_FALSE(g);
}

TEST(FireBall, GoesAfterFiveSecondsInTheOpen) {
    EffectWorld w;
    // Initialize is not called, so the ball flies without a target and only its age can end it.
    const Ref<GameObject> g = &MakeFireBall(w, {0, 0.5f, 0}, 1.0f, nullptr)->gameObject();
    w.Seconds(4.9);
    EXPECT_TRUE(g);
    w.Seconds(0.2);
    EXPECT_FALSE(g);
}

TEST(ImpulseGo, OnePushAlongItsOwnForwardThenGoneAfterFourSeconds) {
    EffectWorld w;
    GameObject* g = w.t.scene().CreateObject("ball");
    // A quarter turn about y points forward along +x, which tells a push along the object's own
    // forward from one along the world's z.
    g->transform().SetEulerAngles({0, 90, 0});
    auto* body = g->AddComponent<Rigidbody>();
    body->useGravity = false;
    g->AddComponent<ImpulseGo>();
    const Ref<GameObject> ball = g;
    // Three frames contain at least one physics step, as one runs every second frame.
    w.t.Step(3);
    // An impulse changes velocity by impulse / mass, hence the division.
    EXPECT_NEAR(body->velocity.x, 14.0f / body->mass, 1e-4f);   // +x is its forward
    EXPECT_NEAR(body->velocity.z, 0.0f, 1e-4f);
    // With the three frames above this is 3.93 s; the next wait passes 4 s and ends at 4.13 s.
    w.Seconds(3.9);
    EXPECT_TRUE(ball);
    w.Seconds(0.2);
    EXPECT_FALSE(ball);
}

TEST(TeloLookAt, FacesThePointAtOnce) {
    EffectWorld w;
    GameObject* g = w.t.scene().CreateObject("body");
    auto* look = g->AddComponent<TeloLookAt>();
    // No frame runs before the check, so the turn has to happen inside the call.
    look->LookAt({-3, 0, 0});
    EXPECT_EQ(g->transform().forward(), Vector3(-1, 0, 0));
    // The point equals the object's own position, so there is no direction to turn to.
    look->LookAt({0, 0, 0});   // its own place: stays as it was
    EXPECT_EQ(g->transform().forward(), Vector3(-1, 0, 0));
}

TEST(OneShotEffect, RemovesItselfOncePlayed) {
    EffectWorld w;
    GameObject* g = w.t.scene().CreateObject("impact");
    // Set before the first frame runs; the checks at 0.5 s and 0.7 s lie on either side of it.
    g->AddComponent<OneShotEffect>()->lifetime = 0.6f;
    const Ref<GameObject> effect = g;
    w.Seconds(0.5);
    EXPECT_TRUE(effect);
    w.Seconds(0.2);
    EXPECT_FALSE(effect);
}

}  // namespace
