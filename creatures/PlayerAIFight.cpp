// PlayerAIFight.cpp -- the player controller's fight half: the prompt, the fight's start, the
// end-of-fight camera with the revive choice, the awards and the battle catch.
#include "creatures/PlayerAI.h"

#include <algorithm>

#include "battle/BattleSphere.h"
#include "battle/Battled.h"
#include "battle/MobletEnemy.h"
#include "creatures/BattleAwards.h"
#include "creatures/BallCatching.h"
#include "creatures/BotMobletAI.h"
#include "creatures/BotsCharactersInWorld.h"
#include "creatures/CatchingCam.h"
#include "creatures/MobletPlayer.h"
#include "creatures/Serial.h"
#include "creatures/SpawnController.h"
#include "economy/Bag.h"
#include "economy/EnergyScript.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "creatures/PlayerHints.h"

namespace {
using namespace PlayerHints;
// The tutorial runs, hint 2 is gone and hint 7 still exists.
bool FightHintCondition(const Bag* bag) { return TutorialRuns(bag) && !Hint(bag, 2) && Hint(bag, 7); }
// An object marked for destruction can still be reached through the reference, so it is treated as
// no creature. Otherwise a fight could start with one that is about to go.
MobletPlayer* Summoned() {
    GameObject* g = PlayerAI::moblet_player.get();
    return g && !g->destroyPending() ? g->GetComponent<MobletPlayer>() : nullptr;
}
}  // namespace

// Stay is reported again and again while the creature is in range, so the flag comes back by
// itself if something else cleared it.
void PlayerAI::OnTriggerStay(Collider& other) {
    if (GameObject* m = moblet_player.get(); m && &other.gameObject() == m) MobletPlayer::okolo_player = true;
}

void PlayerAI::OnTriggerExit(Collider& other) {
    if (GameObject* m = moblet_player.get(); m && &other.gameObject() == m) MobletPlayer::okolo_player = false;
}

void PlayerAI::AddInList(BotsCharactersInWorld* bot) {
    if (!bot) return;
    // As with the animals, a bot is listed once and a repeated one moves to the end, which matters
    // because CheckFight takes the first visible entry.
    RemoveAtList(bot);
    bots_in_colliderNow.emplace_back(bot);
}

void PlayerAI::RemoveAtList(BotsCharactersInWorld* bot) {
    std::erase_if(bots_in_colliderNow, [bot](const Ref<BotsCharactersInWorld>& b) { return !b || b.get() == bot; });
}

void PlayerAI::SetSptireToImage(const std::shared_ptr<Sprite>& sprite) {
    if (enemyMobletImage && enemyMobletImage->sprite != sprite) enemyMobletImage->sprite = sprite;
}

bool PlayerAI::CheckFight() {
    // Here true does not mean that a bot was found; it only keeps Update from going on to
    // CheckCatch.
    if (end_moving_) return true;   // the end of a fight: nothing new is offered
    // False lets Update go on to CheckCatch, which takes its own prompt down while a catch runs.
    if (catchIsGoing) return false;
    Bag* b = bag.get();
    // The loop below calls through each entry unchecked, so dead references go first.
    std::erase_if(bots_in_colliderNow, [](const Ref<BotsCharactersInWorld>& bot) { return !bot; });
    if (bots_in_colliderNow.empty()) {
        Show(startFightImage, false);
        if (FightHintCondition(b)) ShowHint(b, 7, false);
        return false;
    }
    BotsCharactersInWorld* seen = nullptr;
    for (const Ref<BotsCharactersInWorld>& bot : bots_in_colliderNow) {
        std::shared_ptr<Sprite> sprite;
        if (bot->IsVisible(sprite)) {
            SetSptireToImage(sprite);
            seen = bot.get();
            break;
        }
    }
    if (!seen) {
        Show(startFightImage, false);
        if (FightHintCondition(b)) ShowHint(b, 7, false);
        return false;
    }
    Show(startFightImage, true);
    MobletPlayer* summoned = Summoned();
    if (!summoned && playerMobletImage) playerMobletImage->sprite = non_moblet;
    if (FightHintCondition(b)) ShowHint(b, 7, true);

    const bool pressed = Input::GetKeyDown(KeyCode::Slash);
    // The creature must exist, have fully appeared and not be shrinking, and the bot's must be
    // ready. If the creature exists but another condition fails, a press does nothing: the message
    // further down is only for having no creature.
    if (summoned && MobletPlayer::moblet_Is_ready && seen->moblet_ready_to_fight && !summoned->vanishing()) {
        if (pressed && b && b->IsEnergyEnough()) {
            if (FightHintCondition(b)) {
                GameObject* h7 = Hint(b, 7);
                h7->SetActive(false);
                Destroy(h7);
                b->tutorials[7].reset();
                b->tutor_is_gone = false;
            }
            b->showing_interst = true;
            // The flag goes up before either fighter is made, so the failure branch has to take it
            // down again.
            fightIsGoing = true;
            fight_outcome_.clear();
            MobletEnemy* enemy = seen->startFight();
            // The enemy fighter comes first because Create_Bot needs it as its opponent. A null
            // from either step leads to the same failure branch.
            MobletEnemy* mine = enemy ? summoned->Create_Bot(enemy, pbp_player.get(), pbp_enemy.get()) : nullptr;
            if (!mine) {
                // A creature without a battle form: nothing to fight with, nothing spent.
                if (enemy) Destroy(&enemy->gameObject());
                fightIsGoing = false;
                if (BotMobletAI* creature = seen->moblet_of_this_bot.get()) {
                    creature->gameObject().SetActive(true);
                    creature->MobletWin();
                }
            } else {
                fight_player_ = mine;
                fight_enemy_ = enemy;
                // The stalemate clock starts with the fight. With a last hit at 100 s left from an
                // earlier fight, one begun at 200 s would count as 100 s without a hit and end on
                // the next frame.
                last_hit_time_ = Time::time;
                if (fight_canvas) fight_canvas->SetEnabled(true);
                Show(off_hud_object, false);
                // Energy is taken only once both fighters exist, so a fight that could not start
                // costs nothing.
                if (b->es) b->es->Inc_Dec_Energy(-1);
            }
        } else if (pressed && b) {
            Show(b->panel_NotEnoughEnergy, true);
        }
    } else if (!summoned && pressed && b) {
        Show(b->panel_NoMobletPlayer, true);
    }
    // Returning true skips CheckCatch, so its prompt and hint 2 have to be hidden here.
    Show(startCatchImage, false);
    if (TutorialRuns(b)) ShowHint(b, 2, false);
    return true;
}

// The outcome is counted only while fightIsGoing is set, so a repeated call adds nothing. Whoever
// decides the fight must set fight_outcome_ before this runs, or it counts as "left".
void PlayerAI::FightEnd() {
    if (fightIsGoing) RecordOutcome(fight_outcome_.empty() ? "left" : fight_outcome_);
    fightIsGoing = false;
    if (fight_canvas) fight_canvas->SetEnabled(false);
    if (cf2) cf2->SetEnabled(true);
    Show(not_full_telo, true);
    Show(off_hud_object, true);
    // An end-of-fight camera or a catch still in progress keeps the movers off; those paths switch
    // them on when they finish.
    if (!end_moving_ && !catchIsGoing) SetControls(true);
    CheckControlsBack();
}

void PlayerAI::NoteHit() { last_hit_time_ = Time::time; }

void PlayerAI::CheckStalemate() {
    if (!fightIsGoing || catchIsGoing || end_moving_ || Time::time - last_hit_time_ < kStalemateSeconds) return;
    MobletEnemy* mine = fight_player_.get();
    MobletEnemy* enemy = fight_enemy_.get();
    // The arena is looked up before the fighters leave, and from either one, so that it can still
    // be removed afterwards.
    BattleSphere* arena = enemy && enemy->bs ? enemy->bs.get() : (mine ? mine->bs.get() : nullptr);
    // Ended as a walk out of the arena ends it: both shown again, nobody wins.
    fight_outcome_ = "undecided";
    if (enemy && !enemy->gameObject().destroyPending()) enemy->Out_Battle(false);
    if (mine && !mine->gameObject().destroyPending()) mine->Out_Battle(false);
    if (arena) arena->Dest();
    // Covers the case where none of the calls above has ended the fight already.
    if (fightIsGoing) FightEnd();
}

void PlayerAI::RecordOutcome(const std::string& outcome) { ++fight_outcomes_[outcome]; }

void PlayerAI::CheckControlsBack() {
    if (fightIsGoing || catchIsGoing || end_moving_) return;
    // The flag is only ever lowered here, so a single fight that ends with the touch controls off
    // marks the whole run.
    if (cf2 && !cf2->enabled()) controls_restored_ = false;
}

void PlayerAI::OnOkClick() {
    if (end_moving_) on_ok_button_click_LOSE_WIN = true;
}

void PlayerAI::OnResButtonClick() {
    if (end_moving_) on_RES_buttonClick = true;
}

void PlayerAI::MoveCam_NONCATCHING(Transform* cam_point, bool bot_lose, MobletEnemy* player, MobletEnemy* bot) {
    if (end_moving_) return;
    // A choice made outside this move (a reward granted again later) must not decide it.
    on_ok_button_click_LOSE_WIN = false;
    on_RES_buttonClick = false;
    // Raised before the coroutine starts, because the coroutine itself lowers it when the move is
    // over.
    end_moving_ = true;
    end_move_ = StartCoroutine(EndOfFightMove(cam_point, bot_lose, player, bot));
}

// Each step aims 90% of the way but moves at most 0.1. From 10 units away that is 0.1 per step
// until about 0.11 is left, then 90% of the rest, a little over 100 steps. The 300 steps cover 30
// units; anything farther is closed by the final snap.
Routine PlayerAI::Glide(Ref<Transform> target, float turn) {
    for (int step = 0; step < kGlideMaxSteps; ++step) {
        // Camera and target are tested again at every step, since either can be destroyed during
        // the wait. The caller gets no result and has to test the target itself, as CatchGlide
        // does.
        if (!catch_camera_ || !target) co_return;
        Transform& cam = catch_camera_->transform();
        if (cam.position() == target->position()) co_return;
        const Vector3 p = cam.position();
        cam.SetPosition(Vector3::MoveTowards(p, Vector3::Lerp(p, target->position(), 0.9f), kGlideMaxDistance));
        cam.SetRotation(Quaternion::Slerp(cam.rotation(), target->rotation(), turn));
        co_await WaitForSeconds(kGlideStep);
    }
    if (catch_camera_ && target) catch_camera_->transform().SetPositionAndRotation(target->position(), target->rotation());
}

Routine PlayerAI::EndOfFightMove(Ref<Transform> cam_point, bool bot_lose, Ref<MobletEnemy> player, Ref<MobletEnemy> bot) {
    Show(not_full_telo, false);
    SetControls(false);
    if (cf2) cf2->SetEnabled(false);
    MobletPlayer* summoned = Summoned();
    // The name is copied before the first wait, because the summoned creature may be gone by the
    // time a revive needs it.
    const std::string name = summoned ? summoned->Name : std::string();
    // A lost fight marks the creature dead before the player has answered; the revive branch below
    // sets it back to alive.
    if (!bot_lose && bag && !name.empty()) bag->SetLIveDeath(name, false);
    if (camera_Catch && cam_now) {
        // catch_camera_ holds a single camera, so one left from before is destroyed before the
        // reference is replaced.
        if (catch_camera_) Destroy(catch_camera_.get());
        GameObject* cam = Instantiate(*camera_Catch, cam_now->position(), cam_now->rotation());
        cam->transform().SetParent(nullptr);
        catch_camera_ = cam;
    }
    co_await Glide(cam_point, kFightTurn);
    // Taken from whichever fighter is left after the glide and held on its own, so the wait below
    // can watch the arena even when the fighter disappears.
    Ref<BattleSphere> arena = bot ? bot->bs : (player ? player->bs : Ref<BattleSphere>());
    if (bot_lose) {
        // This is provisional: StartBattleCatching changes it to "let_go" and BattleCaught to
        // "caught", and FightEnd counts whatever stands last.
        fight_outcome_ = "won";
        if (bot) bot->StartScaleNONCatch(catch_camera_.get());
        else if (arena) arena->BotDeath();
    } else {
        Show(panel_win_lose, true);
    }
    // The player's answer: the panel's buttons, or the award panel settled; with neither panel
    // there is nobody to ask.
    while (!on_ok_button_click_LOSE_WIN) {
        // After a win the wait ends without a button only when the arena is gone and the award
        // panel is closed as well.
        if (bot_lose && !arena && !(bag && bag->awardsPanelOpen())) break;
        if (!bot_lose && !Shown(panel_win_lose)) break;
        co_await NextFrame();
    }
    Show(panel_win_lose, false);
    // The revive button alone does not end the wait; its flag is read once the loop is over. It
    // counts only after a loss and with both fighters still there to go on.
    const bool revive = on_RES_buttonClick && !bot_lose && player && bot;
    on_ok_button_click_LOSE_WIN = false;
    on_RES_buttonClick = false;
    if (revive) {
        if (catch_camera_) Destroy(catch_camera_.get());
        SetControls(true);
        if (cf2) cf2->SetEnabled(true);
        Show(not_full_telo, true);
        if (Battled* f = player->fighter()) f->ResFullHP();
        if (Battled* f = bot->fighter()) f->ResetBattle();
        if (bag && !name.empty()) bag->SetLIveDeath(name, true);
        ++revives_in_battle_;
        // fightIsGoing stays set and the outcome stays empty, so the same fight continues, and a
        // later knockout can start this move again.
        end_moving_ = false;
        co_return;
    }
    if (!bot_lose) {
        fight_outcome_ = "lost";
        if (player && player->bs) player->bs->Player_Death();
        if (bag) bag->showing_interst = false;
    } else if (bot && bot->bs) {
        bot->bs->BotDeath();
    }
    // Lowered before FightEnd, which would otherwise leave the controls off and skip its check of
    // them.
    end_moving_ = false;
    if (fightIsGoing) FightEnd();
    SetControls(true);
    if (cf2) cf2->SetEnabled(true);
    if (catch_camera_) Destroy(catch_camera_.get());
    Show(not_full_telo, true);
    end_moving_ = false;
    CheckControlsBack();
}

void PlayerAI::GenerateAwardsForBattle(int summ_stats_enemy, int summ_stats_player) {
    // Both sums can sit at the int limits, so the difference is taken in 64 bits: 2147483647 minus
    // -1 does not fit an int. Enemy 30 against player 24 gives 6, so a positive value means the
    // stronger side was the enemy.
    const long long d = static_cast<long long>(summ_stats_enemy) - summ_stats_player;
    const Award first = BattleAwards::First(award_points, d);
    const Award second = BattleAwards::Second(awards_for_battle_constr, d);
    if (bag)
        bag->SetAward_For_Battle(first.name_of_award, first.sprite_of_award, first.count, second.name_of_award,
                                 second.sprite_of_award, second.count);
}

void PlayerAI::StartBattleCatching(Transform* camlose, MobletEnemy* beaten) {
    if (!camlose) return;
    // Assumes the creature gets away; only BattleCaught changes this to "caught", so an abandoned
    // catch counts as let go.
    fight_outcome_ = "let_go";
    battle_catch_ = true;
    // The ball's type is set before the glide starts, so it is in place when the throwing screen
    // takes over.
    if (auto* ball = camlose->gameObject().GetComponentInChildren<BallCatching>(true)) ball->ct = CatchingType::battle;
    (void)beaten;
    StartCatching(camlose);
}

void PlayerAI::BattleCaught(MobletEnemy& caught) {
    Serial serial;
    const Battled* f = caught.fighter();
    const std::string name = f ? f->name_critter : std::string();
    const bool evolved = f && f->stats.GetEvolveStatus();
    // An evolved form is looked up separately from the plain one. A creature already owned, or a
    // fighter without a name, adds nothing to the roster, shows no notice and is not counted, but
    // the catch still ends normally.
    if (!name.empty() && !serial.Is_tikkit_exist(name, evolved)) {
        if (bag)
            bag->SetButtonMetod();
        else
            Serial().Increase_Count_Inv();
        if (catched_image) {
            catched_image->sprite = caught.portrait;
            catched_image->gameObject().SetActive(true);
        }
        CountCatch();
    }
    fight_outcome_ = "caught";
    if (auto* sc = FindObjectOfType<SpawnController>(true)) sc->CheckNameInWild(name);
    battle_catch_ = false;
    EndCatching(true);
}
