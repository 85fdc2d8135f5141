// Autoplay.cpp -- the simple player's decisions, one look at the scene every few frames.
#include "app/Autoplay.h"

#include <cmath>
#include <limits>
#include <vector>

#include "app/Report.h"
#include "battle/Battled.h"
#include "creatures/AnimalAI.h"
#include "creatures/BotsCharactersInWorld.h"
#include "creatures/CatchingCam.h"
#include "creatures/MobletPlayer.h"
#include "creatures/PlayerAI.h"
#include "creatures/Serial.h"
#include "economy/Bag.h"
#include "economy/Boxes.h"
#include "economy/EnergyScript.h"
#include "platform/core/Core.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/services/Random.h"
#include "platform/services/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/Builder.h"
#include "player/MouseLook.h"
#include "scenes/FightWiring.h"
#include "world/Map.h"
#include "worldgen/WorldGenerator.h"

namespace {

// Plays the game unattended. EndFrame counts frames and, once blocks are loaded, calls Decide on
// every fifth. Decide works down a list of priorities: pause, open panels, a catch, a fight, the
// bag, summoning, then walking to a target; a state that needs the whole turn returns early.
// Movement, taps and swipes go through the input script, while bag buttons are called directly.
// Fields carry timers and tallies between decisions, and AddToReport joins the tallies with the
// player's own counts.
constexpr float kDegrees = 57.29578f;

// Stamps input slightly ahead of the current time, so at 12.000 s it falls due at 12.005 s, after
// the decision that made it.
float NextInputTime() { return Time::unscaledTime + 0.005f; }

void Hide(const Ref<GameObject>& g) {
    if (g && g->activeSelf()) g->SetActive(false);
}

// The first filled, living roster slot, or -1.
int LivingSlot(Serial& serial) {
    for (int k = 0; k < Bag::kButtons; ++k)
        if (!serial.Is_Tikkit_Inv_Active(k).empty() && serial.is_ALIVE(k)) return k;
    return -1;
}

// Empty slots are skipped, so -1 means there is nobody to revive.
int DeadSlot(Serial& serial) {
    for (int k = 0; k < Bag::kButtons; ++k)
        if (!serial.Is_Tikkit_Inv_Active(k).empty() && !serial.is_ALIVE(k)) return k;
    return -1;
}

}  // namespace

void Autoplay::Tap(int keyCode) { script_.Key(NextInputTime(), static_cast<KeyCode>(keyCode)); }

// Sends an axis event only on a change, so repeated calls with the same value add nothing to the
// script. `walking_` has to match the last value sent, or a needed event would be left out.
void Autoplay::Walk(bool on) {
    if (walking_ == on) return;
    walking_ = on;
    script_.Axis(NextInputTime(), "Vertical", on ? 1.0f : 0.0f);
}

void Autoplay::EndFrame() {
    ++frame_;
    if (!WorldGenerator::load_blocks || frame_ % kDecideEvery != 0) return;
    // Reached only on decision frames. That works because 1000 is a multiple of 5; with a step of
    // 7 it would run only every 7000 frames.
    if (frame_ % 1000 == 0) script_.DiscardPlayed();
    Decide();
}

void Autoplay::Decide() {
    Scene* scene = SceneManager::Current().active();
    if (!scene) return;
    PlayerAI* c = scene->FindObjectOfType<PlayerAI>(true);
    Bag* b = scene->FindObjectOfType<Bag>(true);
    if (!c || !b) return;
    Serial serial;

    // A pause lasts one decision.
    if (paused_) {
        // The pause is ended by frame count, not by game time, which stands still at a time scale
        // of 0. This test therefore comes before the ones that wait on the clock.
        b->Pause(false);
        Time::timeScale = 1.0f;
        paused_ = false;
        return;
    }
    if (Time::timeAsDouble() >= next_pause_ && !PlayerAI::fightIsGoing && !PlayerAI::catchIsGoing) {
        // Counted from the due time, not from now. If a fight holds back the pause due at 240 s
        // until 260 s, the next one is still due at 480 s.
        next_pause_ += kPauseEvery;
        Walk(false);
        b->Pause(true);
        Time::timeScale = 0.0f;
        paused_ = true;
        return;
    }
    if (Time::timeAsDouble() >= next_save_) {
        // The due time moves on even when there is no Builder to save with, and the decision
        // carries on after a save.
        next_save_ += kSaveEvery;
        if (auto* builder = c->GetComponent<Builder>()) builder->Save_butt();
    }

    // Refusal panels are read and closed.
    for (const Ref<GameObject>* p : {&b->panel_NotEnoughEnergy, &b->panel_NoMobletPlayer, &b->panel_NotEnoughBallsInWorld,
                                     &b->panel_NotEnoughEggs, &b->panel_NotEnoughStats, &b->panel_NotEnoughMoney,
                                     &b->panel_NoAdvert, &b->panel_RateApp, &b->panel_RewardedHealMoblet})
        Hide(*p);
    Hide(c->catched_image ? Ref<GameObject>(&c->catched_image->gameObject()) : Ref<GameObject>());

    // A panel that asks for a choice is read before choosing (the award panel grows into view
    // in a quarter second).
    const bool asking = b->awardsPanelOpen() || (c->panel_win_lose && c->panel_win_lose->activeSelf());
    if (!asking) {
        // A negative time means no panel is up, so the next panel starts a fresh wait.
        panel_up_since_ = -1.0;
    } else {
        Walk(false);
        // A panel first seen at 10.0 s is left alone until the first decision at or after 10.5 s.
        if (panel_up_since_ < 0.0) panel_up_since_ = Time::timeAsDouble();
        if (Time::timeAsDouble() - panel_up_since_ < kReadSeconds) return;
    }
    if (b->awardsPanelOpen()) {
        Walk(false);
        // The draw comes before the button tests, so one is taken whether or not the button is
        // there. Moving it would shift the later draws of a seeded run.
        if (Random::Range(0, 4) == 0 && b->button_Reward_DoubleRewardBattle &&
            b->button_Reward_DoubleRewardBattle->gameObject().activeSelf()) {
            b->DoubleAwards_For_Battle();
            return;
        }
        // Awards are tallied just before the panel is closed, not when doubling is asked for, so a
        // panel that stays up for a later decision is not counted twice.
        for (const Award& a : b->awards_for_battle_now)
            if (!a.name_of_award.empty() && a.count > 0) awards_[a.name_of_award] += a.count;
        b->OnOkAwardBattle();
        c->OnOkClick();
        return;
    }
    if (c->panel_win_lose && c->panel_win_lose->activeSelf()) {
        Walk(false);
        // After a video request the flag stays set until a win/lose panel is closed with OK, so
        // two requests never come without an OK between them.
        if (Random::Range(0, 3) == 0 && !asked_video_) {
            b->Res_Tikkit_InBattle();
            asked_video_ = true;   // a refused or unfinished video: end the fight next time
        } else {
            asked_video_ = false;
            c->OnOkClick();
        }
        return;
    }
    if (PlayerAI::catchIsGoing) {
        Walk(false);
        CatchingCam* rig = c->cc_last.get();
        // A throw needs an inactive `ball_rg`, a ball in the bag and more than 60 frames since the
        // last swipe, which with decisions every 5 frames means at least 65. `swipe_frame_` starts
        // at -1000 so that the first throw need not wait.
        if (rig && rig->enabled() && rig->ball_rg && !rig->ball_rg->activeSelf() && frame_ - swipe_frame_ > 60 &&
            b->GetCountBalls() > 0) {
            swipe_frame_ = frame_;
            const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
            const float t = NextInputTime();
            const float dx = 0.0f;   // straight up the screen: at the creature
            // Down in the lower middle, four even moves up, lifted 0.1 s later (a script's swipe).
            const Vector2 from(0.5f * w, 0.14f * h), to(0.5f * w + dx, 0.44f * h);
            // Positions are fractions of the screen, so the swipe keeps its shape at any size. On
            // a height of 1000 it starts at 140 and moves to 215, 290, 365 and 440.
            script_.Finger(t, 0, ScriptedInputAction::TouchBegan, from);
            for (int k = 1; k <= 4; ++k)
                script_.Finger(t + 0.02f * static_cast<float>(k), 0, ScriptedInputAction::TouchMoved,
                               Vector2::Lerp(from, to, 0.25f * static_cast<float>(k)));
            script_.Finger(t + 0.1f, 0, ScriptedInputAction::TouchEnded, to);
        } else if (rig && rig->enabled() && b->GetCountBalls() <= 0) {
            // Without balls no throw can follow, and this branch would return on each decision for
            // as long as the catch lasted.
            c->StopCatching();
        }
        return;
    }
    if (PlayerAI::fightIsGoing || c->endMoveRunning()) {
        Walk(false);
        return;
    }

    // The bag, now and then: stat points, evolution, revival, gifts.
    if (frame_ % (kDecideEvery * 20) == 0) {
        // A video's revive arrives on a later frame.
        if (revive_slot_ >= 0 && serial.is_ALIVE(revive_slot_)) ++revives_;
        // Cleared either way: a video revive that has not shown by this visit, at least 100 frames
        // later, goes uncounted, and the slot can be tried again below.
        revive_slot_ = -1;
        const int dead = DeadSlot(serial);
        if (dead >= 0) {
            // Set before either revive call, since neither takes the creature as an argument.
            b->kogo_resat = serial.Is_Tikkit_Inv_Active(dead);
            if (b->GetCountEggs() >= Bag::kReviveCost) {
                b->Res_tikkitForEggs();
                if (serial.is_ALIVE(dead)) ++revives_;
            } else {
                b->Rewarded_Res();
                revive_slot_ = dead;
            }
        }
        const int slot = LivingSlot(serial);
        if (slot >= 0) {
            // The slot is pressed first because the stat and evolve calls below do not say which
            // creature they are for.
            b->OnButton_1(slot);
            if (b->GetAllCountStats() > 0) b->StatsIncreaseButtons(Random::Range(0, 3));
            const std::string name = serial.Is_Tikkit_Inv_Active(slot);
            if (b->GetCountEggs() >= Bag::kEvolveCost && !serial.GetEvolveStatusForName(name)) {
                b->On_UP_Button_0();
                // The status is read again so that only an evolution that took effect is counted.
                if (serial.GetEvolveStatusForName(name)) ++evolves_;
            }
        }
        if (b->GetCountGifts() > 0 && b->box) {
            b->box->OpenBox();
            b->box->OnOkButton();
            ++gifts_opened_;
        }
    }

    GameObject* body = &c->gameObject();
    const Vector3 me = body->transform().position();
    MobletPlayer* mp = PlayerAI::moblet_player ? PlayerAI::moblet_player->GetComponent<MobletPlayer>() : nullptr;
    if (!mp) {
        const int slot = LivingSlot(serial);
        const Map* map = scene->FindObjectOfType<Map>(true);
        if (slot >= 0 && map) {
            // Else beside the player, on the top of that column.
            const Vector3 ahead = me + body->transform().forward() * 2.0f;
            // Rounded only to look up the block column; the summon itself keeps the exact x and z.
            // With a top of 12 the creature is placed at a height of 12.5.
            const int x = static_cast<int>(std::lround(ahead.x)), z = static_cast<int>(std::lround(ahead.z));
            const int top = map->GetMaxY(x, z);
            b->OnButton_1(slot);
            b->Select_Button();
            b->Summon();   // the bag's summon at the aimed block, when one is within reach
            // Summon's outcome is judged by whether a creature is now out; if not, the fallback
            // places one directly.
            if (PlayerAI::moblet_player) {
                ++summons_;
            } else if (top > 0) {
                if (FightWiring::SummonAt(serial.Is_Tikkit_Inv_Active(slot), Vector3(ahead.x, top + 0.5f, ahead.z), b,
                                          body, const_cast<Map*>(map), c->battle_hooks))
                    ++summons_;
            }
        }
    }

    // The target: a ready bot to fight with a ready creature, else a wild creature to catch.
    Transform* target = nullptr;
    // Shared by both searches. The second runs only if the first found nothing, so it still starts
    // from the maximum, and afterwards this is the distance to the chosen target.
    float best = std::numeric_limits<float>::max();
    if (mp && MobletPlayer::moblet_Is_ready && b->IsEnergyEnough()) {
        for (BotsCharactersInWorld* bot : scene->FindObjectsOfType<BotsCharactersInWorld>())
            if (bot->moblet_ready_to_fight)
                if (const float d = (bot->transform().position() - me).magnitude(); d < best) best = d, target = &bot->transform();
    }
    if (!target && b->GetCountBalls() > 0) {
        for (AnimalAI* a : scene->FindObjectsOfType<AnimalAI>())
            if (serial.CatchThisCritter(a->nameMoblet))
                if (const float d = (a->transform().position() - me).magnitude(); d < best) best = d, target = &a->transform();
    }
    if (!target) {
        // Walks for 300 frames, then stands for 300: frame 1250 leaves 50 and walks, frame 1550
        // leaves 350 and stands.
        Walk(frame_ % 600 < 300);   // wander while nothing is near
        return;
    }
    const Vector3 d = target->position() - me;
    // x comes before z because a yaw of 0 looks along +z: a target at equal positive x and z gives
    // 45 degrees, one straight along +x gives 90. Height plays no part.
    if (auto* yaw = body->GetComponent<MouseLook>()) yaw->angles.y = std::atan2(d.x, d.z) * kDegrees;
    if (c->cam_now)
        if (auto* pitch = c->cam_now->gameObject().GetComponent<MouseLook>()) pitch->angles.x = 10.0f;
    const bool prompt = (c->startFightImage && c->startFightImage->activeSelf()) ||
                        (c->startCatchImage && c->startCatchImage->activeSelf());
    // Tested before the stopping distance, so a prompt is answered from up to 8 units away, while
    // still approaching.
    if (prompt && best <= kPromptReach) {
        Walk(false);
        Tap(47);
        return;
    }
    if (best <= kReach) {
        Walk(false);
        return;
    }
    Walk(true);
    // An occasional jump while walking gives it a chance to get over a step in the way.
    if (frame_ % 200 == 0) script_.Tap(NextInputTime(), "Jump");
}

void Autoplay::AddToReport(Report& report) const {
    const Scene* scene = SceneManager::Current().active();
    const PlayerAI* c = scene ? scene->FindObjectOfType<PlayerAI>(true) : nullptr;
    std::map<std::string, long long> fights;
    long long total = 0;
    if (c)
        for (const auto& [outcome, n] : c->fightOutcomes()) fights[outcome] = n, total += n;
    report.Set("fights", fights);
    report.Set("fights_total", total);
    report.Set("catches", static_cast<long long>(c ? c->catches() : 0));
    report.Set("awards", awards_);
    report.Set("evolves", static_cast<long long>(evolves_));
    // Joins the revives made through the bag with those the player object counted in battle.
    report.Set("revives", static_cast<long long>(revives_ + (c ? c->revivesInBattle() : 0)));
    report.Set("summons", static_cast<long long>(summons_));
    report.Set("gifts_opened", static_cast<long long>(gifts_opened_));
    // Without a player object this reads true, while the counts taken from it read 0.
    report.Set("controls_restored", c ? c->controlsRestored() : true);
    // Objects in the scene at the end, by name: what a long run leaves behind.
    std::map<std::string, long long> objects;
    if (scene)
        for (const auto& g : scene->objects()) ++objects[g->name];
    long long total_objects = 0;
    for (const auto& [name, n] : objects) total_objects += n;
    report.Set("scene_objects", total_objects);
    std::map<std::string, long long> most;
    // Only names with 20 or more objects are listed, though the total covers them all: 25 of one
    // name and 3 of another give a total of 28 and one entry.
    for (const auto& [name, n] : objects)
        if (n >= 20) most[name] = n;
    report.Set("scene_objects_common", most);
}
