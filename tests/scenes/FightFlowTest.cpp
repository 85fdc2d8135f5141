// FightFlowTest.cpp -- bots meeting the player, the fight from prompt to outcome, awards and controls.
#include <gtest/gtest.h>

#include "tests/scenes/FightFixture.h"

namespace {

// A summoned Bat beside the player and a bot 5 ahead whose creature has `enemy` stats; the
// player looks at the bot. Answers the bot, met and ready.
BotsCharactersInWorld* Meet(FightFixture& f, const MobletStats& enemy) {
    // The order matters: the creature is summoned, the bot is put down with its own creature, that
    // creature's stats are overwritten, and five frames then let the bot notice the player. EXPECT
    // is used because a gtest ASSERT cannot stand in a function that returns a value.
    MobletPlayer* mp = f.Summon("Bat", Vector3(1, 52, 1));
    EXPECT_TRUE(mp);
    BotsCharactersInWorld* bot = f.PutBot(Vector3(0, 52, 6));
    // Prepare writes the stats both to the creature and to the bot's own copy, so the two agree
    // before a fight can begin.
    f.Prepare(bot, enemy);
    f.w.Step(5);
    return bot;
}

// Presses the action button, lets one frame pass and answers true only when the fight runs and
// both fighters can be found. It needs a bot already met, so Meet comes first.
bool StartFight(FightFixture& f) {
    f.w.Action();
    f.w.Step();
    return PlayerAI::fightIsGoing && f.PlayerSide() && f.EnemySide();
}

// One blow far larger than the hit points used in these tests, so the outcome does not depend on
// the stats or on the fighters' aim.
void Finish(MobletEnemy* pe) { pe->GetDamaged(1.0e6f); }

}  // namespace

TEST(FightFlow, AMetBotIsListedPromptedAndTheActionButtonStartsTheFightForOneEnergy) {
    FightFixture f;
    BotsCharactersInWorld* bot = Meet(f, MobletStats(1, 1, 1, false));
    ASSERT_EQ(f.w.controller->bots_in_colliderNow.size(), 1u);
    EXPECT_EQ(bot->_state, BotsStateMachine::lookAtPlayer);
    EXPECT_TRUE(bot->canvas_bot->activeSelf()) << "the bot's panel faces the player";
    EXPECT_TRUE(f.wiring.fightPrompt->activeSelf());
    EXPECT_EQ(f.w.controller->enemyMobletImage->sprite, f.CreatureOf(bot)->sprite_of_this_moblet);
    // Read before the fight starts, because the price is taken on starting and the test checks the
    // difference of one.
    const int energy = f.w.bag->es->count_of_energy;
    ASSERT_TRUE(StartFight(f));
    EXPECT_EQ(f.w.bag->es->count_of_energy, energy - 1);
    EXPECT_EQ(bot->_state, BotsStateMachine::battle);
    EXPECT_FALSE(f.CreatureOf(bot)->gameObject().activeSelf()) << "its fighter stands in for it";
    // Both creatures are hidden during a fight, the player's as well as the bot's, while separate
    // fighter objects take their places.
    EXPECT_FALSE(PlayerAI::moblet_player->activeSelf());
    EXPECT_TRUE(f.w.controller->fight_canvas->enabled());
    EXPECT_FALSE(f.wiring.fightPrompt->activeSelf());
}

TEST(FightFlow, WithoutEnergyOrWithoutACreatureTheFightIsRefusedWithAPanel) {
    FightFixture f;
    Meet(f, MobletStats(1, 1, 1, false));
    f.w.bag->es->count_of_energy = 0;
    // The button is pressed directly and not through StartFight, since a refusal is the expected
    // result.
    f.w.Action();
    EXPECT_FALSE(PlayerAI::fightIsGoing);
    EXPECT_TRUE(f.w.bag->panel_NotEnoughEnergy->activeSelf());

    // Energy is given back first, so that the second refusal can come only from the missing
    // creature.
    f.w.bag->es->count_of_energy = 3;
    PlayerAI::moblet_player->GetComponent<MobletPlayer>()->die();
    // Gives the dying creature time to shrink away before the button is pressed again.
    f.w.StepSeconds(1.2);
    f.w.Action();
    EXPECT_FALSE(PlayerAI::fightIsGoing);
    EXPECT_TRUE(f.w.bag->panel_NoMobletPlayer->activeSelf());
    EXPECT_EQ(f.w.controller->playerMobletImage->sprite, f.w.controller->non_moblet);
}

TEST(FightFlow, BeatenAndNotCatchableGivesAwardsAndTheControlsBack) {
    FightFixture f;
    BotsCharactersInWorld* bot = Meet(f, MobletStats(1, 1, 1, false));
    ASSERT_TRUE(StartFight(f));
    // Set on the fighter after the start, so the creature in the roster keeps its own stats. The
    // sums are 27 against 3.
    f.PlayerSide()->SetStats(MobletStats(9, 9, 9, false));   // 24 points ahead: no catch offered
    Finish(f.EnemySide());
    ASSERT_TRUE(f.w.StepUntil([&] { return f.w.bag->awardsPanelOpen(); }, 800)) << "the shrink-away, then awards";
    EXPECT_EQ(f.w.bag->awards_for_battle_now[0].name_of_award, "Points");
    EXPECT_EQ(f.w.bag->awards_for_battle_now[0].count, 1) << "d < 0: max(1, min + d)";
    EXPECT_FALSE(PlayerAI::catchIsGoing);
    // Taken while the awards panel is still open: the points are added when the panel is
    // confirmed, so the total must then be exactly one higher.
    const int points = f.w.bag->GetAllCountStats();
    f.w.controller->OnOkClick();
    f.w.bag->OnOkAwardBattle();
    ASSERT_TRUE(f.w.StepUntil([&] { return f.ControlsBack(); }, 50));
    EXPECT_EQ(f.w.bag->GetAllCountStats(), points + 1);
    // Outcomes are counted under a text key, and at() throws if the key was never written, so a
    // fight that ended another way fails here too.
    EXPECT_EQ(f.w.controller->fightOutcomes().at("won"), 1);
    EXPECT_TRUE(PlayerAI::moblet_player && PlayerAI::moblet_player->activeSelf()) << "the creature is back";
    EXPECT_FALSE(bot->moblet_ready_to_fight);
    f.w.StepSeconds(11.0);
    EXPECT_TRUE(bot->moblet_ready_to_fight) << "a new creature 10 s after the shrink-away";
}

TEST(FightFlow, BeatenAndCatchableIsCaughtByABallAndJoinsTheRoster) {
    FightFixture f;
    Meet(f, MobletStats(1, 1, 1, false));
    ASSERT_TRUE(StartFight(f));
    MobletEnemy* enemy = f.EnemySide();
    const std::string species = enemy->fighter()->name_critter;
    // A catch is offered for a species the player does not own yet. The bot's species is drawn
    // from the seed, so a draw of Bat would make the rest of the test meaningless.
    if (species == "Bat") GTEST_SKIP() << "the seeded bot drew the owned species";
    // Both sides get a sum of 3, which makes the gap 0 and keeps the beaten creature within reach
    // of a catch.
    enemy->SetStats(MobletStats(1, 1, 1, false));
    f.PlayerSide()->SetStats(MobletStats(1, 1, 1, false));
    Finish(enemy);
    ASSERT_TRUE(f.w.StepUntil([] { return PlayerAI::catchIsGoing; }, 20)) << "sum gap 0, species new";
    // The catch is announced within a few frames, but cc_last may become enabled much later. A
    // swipe made before that would not be taken as a throw.
    ASSERT_TRUE(f.w.StepUntil([&] { return f.w.controller->cc_last && f.w.controller->cc_last->enabled(); }, 400));
    // The ball flies at the beaten creature: a throw straight up the screen.
    f.w.Swipe(Vector2(640, 100), Vector2(640, 400));
    // Both flags must be down, since a catch that follows a fight has to close the fight as well
    // before the results can be read.
    ASSERT_TRUE(f.w.StepUntil([] { return !PlayerAI::catchIsGoing && !PlayerAI::fightIsGoing; }, 800));
    EXPECT_EQ(Serial().Get_Inv_Count_OfTikkim(species), 1);
    EXPECT_EQ(f.w.controller->fightOutcomes().at("caught"), 1);
    EXPECT_TRUE(f.w.bag->awardsPanelOpen()) << "a caught bot creature still gives the awards";
}

TEST(FightFlow, ACatchOfferedAndAbandonedEndsTheFightWithAwards) {
    FightFixture f;
    Meet(f, MobletStats(1, 1, 1, false));
    ASSERT_TRUE(StartFight(f));
    MobletEnemy* enemy = f.EnemySide();
    if (enemy->fighter()->name_critter == "Bat") GTEST_SKIP() << "the seeded bot drew the owned species";
    enemy->SetStats(MobletStats(1, 1, 1, false));
    f.PlayerSide()->SetStats(MobletStats(1, 1, 1, false));
    Finish(enemy);
    ASSERT_TRUE(f.w.StepUntil([&] { return f.w.controller->cc_last && f.w.controller->cc_last->enabled(); }, 400));
    // Stands for the player giving up the catch. No ball is thrown, so the fight is counted as
    // "let_go" and not as "caught", yet the awards still come.
    f.w.controller->StopCatching();
    f.w.Step(2);
    EXPECT_TRUE(f.ControlsBack());
    EXPECT_TRUE(f.w.bag->awardsPanelOpen());
    EXPECT_EQ(f.w.controller->fightOutcomes().at("let_go"), 1);
}

TEST(FightFlow, LostFightMarksTheCreatureDeadAndEndFightMakesItVanish) {
    FightFixture f;
    Meet(f, MobletStats(9, 9, 9, false));
    ASSERT_TRUE(StartFight(f));
    Finish(f.PlayerSide());
    ASSERT_TRUE(f.w.StepUntil([&] { return f.wiring.winLosePanel->activeSelf(); }, 400));
    // The loss is written to the roster as soon as the panel shows, before the player has chosen
    // anything.
    EXPECT_FALSE(Serial().is_ALIVE(0));
    EXPECT_FALSE(f.w.controls->enabled()) << "the controls wait for the choice";
    // Confirming without a revive accepts the loss: the controls return and the creature vanishes.
    // The wait asks for both, because the vanishing takes some time.
    f.w.controller->OnOkClick();
    ASSERT_TRUE(f.w.StepUntil([&] { return f.ControlsBack() && !PlayerAI::moblet_player; }, 200));
    EXPECT_EQ(f.w.controller->fightOutcomes().at("lost"), 1);
    EXPECT_FALSE(f.w.bag->showing_interst);
}

TEST(FightFlow, ReviveInBattleRestoresFullHpAndTheFightGoesOn) {
    FightFixture f;
    Meet(f, MobletStats(9, 9, 9, false));
    ASSERT_TRUE(StartFight(f));
    MobletEnemy* mine = f.PlayerSide();
    Finish(mine);
    ASSERT_TRUE(f.w.StepUntil([&] { return f.wiring.winLosePanel->activeSelf(); }, 400));
    // The revive has to be chosen before the confirmation. OnOkClick alone would end the fight as
    // lost, as in the test above.
    f.w.controller->OnResButtonClick();
    f.w.controller->OnOkClick();
    f.w.Step(2);
    EXPECT_TRUE(PlayerAI::fightIsGoing);
    // The fighter found before the defeat is checked again, so reviving must restore that same
    // object and not put a new one in its place.
    EXPECT_FLOAT_EQ(mine->GetCurrentHP(), mine->GetMaxHP());
    EXPECT_FALSE(mine->fighter()->lose);
    EXPECT_TRUE(Serial().is_ALIVE(0));
    EXPECT_TRUE(f.w.controls->enabled());
    EXPECT_EQ(f.w.controller->revivesInBattle(), 1);
}

TEST(FightFlow, AChoiceMadeOutsideTheEndOfAFightDecidesNothingLater) {
    FightFixture f;
    Meet(f, MobletStats(9, 9, 9, false));
    // A revive reward granted again with no fight ending (the replayed video).
    f.w.controller->OnResButtonClick();
    // Both clicks come while no fight is ending, so they must leave no stored choice behind for
    // the fight that starts next.
    f.w.controller->OnOkClick();
    ASSERT_TRUE(StartFight(f));
    Finish(f.PlayerSide());
    ASSERT_TRUE(f.w.StepUntil([&] { return f.wiring.winLosePanel->activeSelf(); }, 400));
    // A remembered choice would be used up in these frames, closing the panel or bringing the
    // creature back to life. Both are checked below.
    f.w.Step(20);
    EXPECT_TRUE(f.wiring.winLosePanel->activeSelf()) << "still waiting for the player";
    EXPECT_FALSE(Serial().is_ALIVE(0));
}

TEST(FightFlow, LeavingTheArenaEndsItForBothWithNoAward) {
    FightFixture f;
    BotsCharactersInWorld* bot = Meet(f, MobletStats(1, 1, 1, false));
    ASSERT_TRUE(StartFight(f));
    f.w.Step(5);   // the arena has seen both inside
    f.PlayerSide()->transform().SetPosition(Vector3(0, 52, -60));
    ASSERT_TRUE(f.w.StepUntil([&] { return f.ControlsBack(); }, 50));
    EXPECT_FALSE(f.w.bag->awardsPanelOpen());
    EXPECT_EQ(f.w.controller->fightOutcomes().at("left"), 1);
    EXPECT_TRUE(f.CreatureOf(bot)->gameObject().activeSelf());
    // Nobody was beaten, so the bot's creature can fight again at once, without the ten-second
    // wait that follows a defeat.
    EXPECT_TRUE(bot->moblet_ready_to_fight);
    EXPECT_TRUE(PlayerAI::moblet_player->activeSelf());
}

TEST(FightFlow, ADestroyedBotLeavesThePlayersList) {
    FightFixture f;
    BotsCharactersInWorld* bot = Meet(f, MobletStats(1, 1, 1, false));
    ASSERT_EQ(f.w.controller->bots_in_colliderNow.size(), 1u);
    bot->DestroyBot();
    // Checked without a frame in between: the bot must leave the list inside DestroyBot itself, so
    // that nothing later in the same frame finds it there. Hiding the prompt may take a frame.
    EXPECT_TRUE(f.w.controller->bots_in_colliderNow.empty());
    f.w.Step(2);
    EXPECT_FALSE(f.wiring.fightPrompt->activeSelf());
}

TEST(FightFlow, ABotCreatureLeftBehindIsLeashedBackAlsoAfterAFight) {
    FightFixture f;
    BotsCharactersInWorld* bot = Meet(f, MobletStats(1, 1, 1, false));
    ASSERT_TRUE(StartFight(f));
    f.w.Step(5);
    f.PlayerSide()->transform().SetPosition(Vector3(0, 52, -60));   // ended, nobody won
    ASSERT_TRUE(f.w.StepUntil([&] { return f.ControlsBack(); }, 50));
    BotMobletAI* creature = f.CreatureOf(bot);
    // Put 40 units away from its bot after the fight has ended, to show that the leash works again
    // once the creature has been hidden and shown.
    creature->transform().SetPosition(bot->transform().position() + Vector3(0, 0, 40));
    f.w.StepSeconds(2.1);
    // Measured from where the bot is now, not from where it was, because the bot may have moved in
    // the meantime. Height is left out.
    const Vector3 d = creature->transform().position() - bot->transform().position();
    EXPECT_LE(Vector3(d.x, 0, d.z).magnitude(), 3.5f);
}

TEST(FightFlow, AFightWithNoHitForAMinuteEndsUndecidedWithTheControlsBack) {
    FightFixture f;
    BotsCharactersInWorld* bot = Meet(f, MobletStats(1, 1, 1, false));
    ASSERT_TRUE(StartFight(f));
    // Neither can hurt the other (as two fighters on ledges out of each other's reach).
    f.PlayerSide()->SetStop(true);
    f.EnemySide()->SetStop(true);
    // Stops one second short of the limit to show that the fight is not ended early. The wait
    // after it then covers the limit itself.
    f.w.StepSeconds(PlayerAI::kStalemateSeconds - 1.0);
    EXPECT_TRUE(PlayerAI::fightIsGoing);
    ASSERT_TRUE(f.w.StepUntil([&] { return f.ControlsBack(); }, 300));
    EXPECT_EQ(f.w.controller->fightOutcomes().at("undecided"), 1);
    EXPECT_FALSE(f.w.bag->awardsPanelOpen());
    EXPECT_TRUE(f.CreatureOf(bot)->gameObject().activeSelf());
    EXPECT_TRUE(PlayerAI::moblet_player->activeSelf());
    // The arena must go together with the fight, or it would remain in the scene after an
    // undecided end.
    EXPECT_FALSE(f.w.t.scene().FindObjectOfType<BattleSphere>());
}
