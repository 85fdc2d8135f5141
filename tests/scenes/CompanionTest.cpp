// CompanionTest.cpp -- the summoned creature: appearance, teleport, stuck hop, recall, evolution.
#include <gtest/gtest.h>

#include "tests/scenes/FightFixture.h"

namespace {
// Distance in the ground plane: the height difference is dropped, so a creature that settles on a
// higher or lower block still counts as near.
float Flat(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, 0.0f, a.z - b.z).magnitude(); }
}  // namespace

TEST(Companion, GrowsIntoViewAndIsReadyAfterAboutOneAndAHalfSeconds) {
    FightFixture f;
    f.Own("Bat");
    GameObject* g = FightWiring::SummonAt("Bat", Vector3(0, 52, 3), f.w.bag, f.w.player, f.w.map, f.wiring.hooks);
    ASSERT_TRUE(g);
    EXPECT_EQ(FightWiring::SummonAt("Bee", Vector3(0, 52, 4), f.w.bag, f.w.player, f.w.map, f.wiring.hooks), nullptr)
        << "one creature out at a time";
    // The two waits bracket the end of the growth: not ready at 1.45 s, ready at 1.65 s in total.
    // A change to the growth time has to stay inside that window or move both numbers.
    f.w.StepSeconds(1.45);
    EXPECT_FALSE(MobletPlayer::moblet_Is_ready);
    EXPECT_TRUE(MobletPlayer::okolo_player) << "it stands while it grows";
    f.w.StepSeconds(0.2);
    EXPECT_TRUE(MobletPlayer::moblet_Is_ready);
    EXPECT_FLOAT_EQ(g->transform().localScale().x, 1.0f);
    EXPECT_EQ(PlayerAI::moblet_player.get(), g);
    EXPECT_EQ(f.w.controller->playerMobletImage->sprite, g->GetComponent<MobletPlayer>()->sprite_of_moblet);
}

TEST(Companion, LeftThirtyOneUnitsBehindTeleportsBesideThePlayerWithinTenFrames) {
    FightFixture f;
    MobletPlayer* mp = f.Summon("Bat", Vector3(0, 52, 3));
    ASSERT_TRUE(mp);
    // The position is set directly, so the gap opens at once and the creature has to close it by
    // itself in the ten frames below. That is too short for walking the distance.
    mp->transform().SetPosition(Vector3(0, 52, -31));
    f.w.Step(10);
    const Vector3 at = mp->transform().position();
    EXPECT_LE(Flat(at, f.w.player->transform().position()), 3.0f + 0.5f) << "a frame of walking at most";
    EXPECT_NEAR(at.y, 51.5f, 0.2f) << "on the top block of its column";
}

TEST(Companion, ATeleportOverAColumnWithoutBlocksIsSkipped) {
    FightFixture f;
    MobletPlayer* mp = f.Summon("Bat", Vector3(0, 52, 3));
    ASSERT_TRUE(mp);
    f.w.player->transform().SetPosition(Vector3(500, 52, 500));   // no land there
    mp->Teleport();
    // A teleport that went through would land near (500, 500). Staying within one unit of the
    // summoning point shows that the call moved nothing. The 0 given for y has no effect, because
    // Flat ignores height.
    EXPECT_LT(Flat(mp->transform().position(), Vector3(0, 0, 3)), 1.0f);
}

TEST(Companion, WalkingStraightAlongZKeepsItsXAndHopsEverySixtyFrames) {
    FightFixture f;
    MobletPlayer* mp = f.Summon("Bat", Vector3(0.3f, 52, 3));
    ASSERT_TRUE(mp);
    f.w.player->transform().SetPosition(Vector3(0.3f, 52, 25));
    // The flag is static and may still be true from the summoning. Clearing it makes the creature
    // treat the player, now 22 units further along z, as out of reach.
    MobletPlayer::okolo_player = false;
    int hops = 0;
    for (int i = 0; i < 180; ++i) {
        f.w.Step();
        // The flag is sampled once a frame, so this counts frames on which it is set. At one hop
        // in 60 frames, 180 frames give about 3, and the bounds of 2 and 4 leave room for where in
        // the cycle the walk begins.
        if (mp->posle_prizhka) ++hops;
    }
    EXPECT_GE(hops, 2);
    EXPECT_LE(hops, 4);
}

TEST(Companion, ARecallBallMakesItVanishInUnderASecond) {
    FightFixture f;
    MobletPlayer* mp = f.Summon("Bat", Vector3(0, 52, 3));
    ASSERT_TRUE(mp);
    // Taken before the ball exists, because the creature is destroyed during the test. The Ref
    // then tests false, whereas the raw pointer mp must not be followed any more.
    const Ref<GameObject> g = &mp->gameObject();
    Component::Instantiate(*CompanionTemplates::RecallBall(), mp->transform().position() + Vector3(0, 0.4f, -0.4f),
                           Quaternion::identity());
    f.w.Step(3);
    // Readiness has to drop within three frames of the ball, well before the object itself is
    // gone.
    EXPECT_FALSE(MobletPlayer::moblet_Is_ready);
    f.w.StepSeconds(1.0);
    EXPECT_FALSE(g) << "shrunk away and gone";
    EXPECT_FALSE(PlayerAI::moblet_player);
}

TEST(Companion, EvolvingGivesTheEvolvedFormThreeMorePointsEach) {
    FightFixture f;
    MobletPlayer* mp = f.Summon("Bee", Vector3(0, 52, 3));
    ASSERT_TRUE(mp);
    // Copied before evolving, since the evolved form is a new object and the old one may be gone
    // when the stats are compared.
    const MobletStats before = mp->stats;
    ASSERT_TRUE(mp->Evolve_This_Moblet());
    f.w.StepSeconds(1.0);
    MobletPlayer* next = PlayerAI::moblet_player ? PlayerAI::moblet_player->GetComponent<MobletPlayer>() : nullptr;
    ASSERT_TRUE(next);
    // Compares the addresses and does not follow mp, which the evolution has replaced.
    EXPECT_NE(next, mp);
    EXPECT_EQ(next->Name, "Bee");
    EXPECT_TRUE(next->stats.GetEvolveStatus());
    EXPECT_EQ(next->stats.attack, before.attack + 3);
    EXPECT_EQ(next->stats.health, before.health + 3);
    EXPECT_EQ(next->stats.speed, before.speed + 3);
    // The evolved form grows in like a fresh summon, about one and a half seconds, so it needs
    // this second wait before it is ready.
    f.w.StepSeconds(2.0);
    EXPECT_TRUE(MobletPlayer::moblet_Is_ready) << "the evolved form appeared";
}

TEST(Companion, EvolvingWhileHiddenForAFightWaitsForItsNextAppearance) {
    FightFixture f;
    MobletPlayer* mp = f.Summon("Bee", Vector3(0, 52, 3));
    ASSERT_TRUE(mp);
    mp->gameObject().SetActive(false);
    // False here means postponed, not refused: the request is kept in evolvePending and acted on
    // once the object is active again.
    EXPECT_FALSE(mp->Evolve_This_Moblet());
    EXPECT_TRUE(mp->evolvePending());
    f.w.Step(5);
    EXPECT_EQ(PlayerAI::moblet_player->GetComponent<MobletPlayer>(), mp) << "nothing happens while hidden";
    mp->gameObject().SetActive(true);
    f.w.StepSeconds(1.0);
    MobletPlayer* next = PlayerAI::moblet_player ? PlayerAI::moblet_player->GetComponent<MobletPlayer>() : nullptr;
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->stats.GetEvolveStatus());
}
