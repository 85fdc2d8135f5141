// PlayerAI.cpp -- the catch prompt, the catch camera glide and the end or abandoning of a catch.
#include "creatures/PlayerAI.h"

#include <algorithm>

#include "creatures/AnimalAI.h"
#include "creatures/BallCatching.h"
#include "creatures/CatchingCam.h"
#include "creatures/MobletPlayer.h"
#include "creatures/SnareBallGo.h"
#include "economy/Bag.h"
#include "platform/core/Core.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "motion/CharacterMotor.h"
#include "player/Builder.h"
#include "player/CharacterInputController.h"
#include "player/MouseLook.h"
#include "creatures/PlayerHints.h"

namespace {
using namespace PlayerHints;
}  // namespace

// The creature's own near and ready flags go back too: CheckFight reads moblet_Is_ready together
// with moblet_player, so both must start out saying "none".
void PlayerAI::ResetShared() {
    MobletPlayer::ResetShared();
    moblet_player.reset();
    fightIsGoing = false;
    catchIsGoing = false;
}

void PlayerAI::Awake() {
    snare_ = GetComponent<SnareBallGo>();
    look_body_ = GetComponent<MouseLook>();
    input_ = GetComponent<CharacterInputController>();
    builder_ = GetComponent<Builder>();
    // The player turns through two MouseLook components, one on this object and one on the
    // camera's; SetControls has to switch both.
    if (cam_now) look_camera_ = cam_now->gameObject().GetComponent<MouseLook>();
}

void PlayerAI::Update() {
    // During a fight only the stalemate clock is served. The Shown test lets the prompts and hints
    // be hidden once instead of every frame.
    if (fightIsGoing) {
        CheckStalemate();
        if (Shown(startFightImage) || Shown(startCatchImage)) {
            Show(startFightImage, false);
            Show(startCatchImage, false);
            if (TutorialRuns(bag.get()) && Hint(bag.get(), 7)) {
                ShowHint(bag.get(), 7, false);
                ShowHint(bag.get(), 2, false);
            }
        }
        return;
    }
    // Both prompts answer to the same key, so a bot in view goes first. When CheckFight finds one,
    // it hides the catch prompt itself, because CheckCatch is then skipped.
    if (!CheckFight()) CheckCatch();
}

// CheckCatch calls through the entries without a null test, so references whose creature is gone
// have to be dropped before its loop.
void PlayerAI::DropStaleAnimals() {
    std::erase_if(animals_in_colliderNow, [](const Ref<AnimalAI>& a) { return !a; });
}

void PlayerAI::CheckCatch() {
    // While a catch runs the controls are off and nothing new is offered.
    if (catchIsGoing) {
        Show(startCatchImage, false);
        return;
    }
    DropStaleAnimals();
    Bag* b = bag.get();
    if (animals_in_colliderNow.empty()) {
        if (TutorialRuns(b)) ShowHint(b, 2, false);
        Show(startCatchImage, false);
        return;
    }
    AnimalAI* seen = nullptr;
    // The first visible creature in list order is offered, not the nearest one. IsVisible also
    // supplies the picture for the prompt.
    for (const Ref<AnimalAI>& animal : animals_in_colliderNow) {
        std::shared_ptr<Sprite> sprite;
        if (animal->IsVisible(sprite)) {
            SetSptireToImageAnimal(sprite);
            seen = animal.get();
            break;
        }
    }
    if (!seen) {
        Show(startCatchImage, false);
        return;
    }
    Show(startCatchImage, true);
    if (TutorialRuns(b)) ShowHint(b, 2, true);
    if (!Input::GetKeyDown(KeyCode::Slash)) return;
    // catchIsGoing is not raised here but in StartCatching(Transform*), once a camera point is
    // passed in.
    if (b && b->GetCountBalls() > 0) {
        if (cf2) cf2->SetEnabled(false);
        if (b->Catch_can) b->Catch_can->SetEnabled(true);
        Show(not_full_telo, false);
        b->showing_interst = true;
        seen->StartCatching();
        if (TutorialRuns(b)) {
            ShowHint(b, 0, false);
            ShowHint(b, 1, false);
            // Hint 2 is destroyed rather than hidden because the fight hint, number 7, waits until
            // hint 2 no longer exists.
            if (GameObject* h2 = Hint(b, 2)) Destroy(h2);
            ShowHint(b, 3, true);
        }
    } else if (b) {
        Show(b->panel_NotEnoughBallsInWorld, true);
    }
}

void PlayerAI::AddInListAnimal(AnimalAI* animal) {
    if (!animal) return;
    // Removing first keeps each creature in the list once and moves a repeated one to the end: A,
    // B with A added again becomes B, A.
    RemoveAtListAnimal(animal);
    animals_in_colliderNow.emplace_back(animal);
}

void PlayerAI::RemoveAtListAnimal(AnimalAI* animal) {
    std::erase_if(animals_in_colliderNow, [animal](const Ref<AnimalAI>& a) { return !a || a.get() == animal; });
}

void PlayerAI::StartCatching(Transform* camlose) {
    // A second call during a catch is ignored; it would overwrite glide_ and catch_camera_ while
    // the first glide still uses them.
    if (!camlose || catchIsGoing) return;
    if (cf2) cf2->SetEnabled(false);
    if (bag && bag->Catch_can) bag->Catch_can->SetEnabled(true);
    catchIsGoing = true;
    Show(not_full_telo, false);
    SetControls(false);
    // Kept so that StopCatching can find the throwing screen while the glide is still on its way
    // and cc_last is not yet set.
    catch_target_ = camlose;
    if (camera_Catch && cam_now) {
        // The camera starts in the pose of the player's camera, so the view glides away without a
        // jump. With no parent it does not follow the player.
        GameObject* cam = Instantiate(*camera_Catch, cam_now->position(), cam_now->rotation());
        cam->transform().SetParent(nullptr);
        catch_camera_ = cam;
    }
    // glide_.running() is what tells StopCatching which stage the catch is in.
    glide_ = StartCoroutine(CatchGlide(camlose));
}

Routine PlayerAI::CatchGlide(Ref<Transform> target) {
    co_await Glide(target, kCatchTurn);
    if (!target) {
        // The creature went away during the glide (it fell out of the world): nothing to catch.
        if (catch_camera_) Destroy(catch_camera_.get());
        EndCatching(true);
        co_return;
    }
    // Glide stops as soon as the positions match, when the rotation may still be partway, so the
    // final pose is set exactly here.
    if (catch_camera_) catch_camera_->transform().SetPositionAndRotation(target->position(), target->rotation());
    Show(not_full_telo, false);
    cc_last = target->gameObject().GetComponent<CatchingCam>();
    if (fight_canvas) fight_canvas->SetEnabled(false);
    if (cc_last) cc_last->Initialize(catch_camera_.get(), bag.get());
}

// `battle` only decides whether ShowInters is called at the end; an abandoned catch and one whose
// target vanished pass true as well.
void PlayerAI::EndCatching(bool battle) {
    if (glide_.running()) StopCoroutine(glide_);
    catchIsGoing = false;
    catch_target_.reset();
    Show(not_full_telo, true);
    if (cf2) {
        // The canvas's parent object is shown too, since an enabled canvas under an inactive
        // parent would stay invisible.
        if (Transform* parent = cf2->transform().parent()) Show(&parent->gameObject(), true);
        cf2->SetEnabled(true);
    }
    SetControls(true);
    if (TutorialRuns(bag.get())) {
        ShowHint(bag.get(), 0, false);
        ShowHint(bag.get(), 1, false);
        ShowHint(bag.get(), 3, false);
        // A second catch within 8 s starts the hint's time again rather than hiding it early.
        if (hint4_.running()) StopCoroutine(hint4_);
        hint4_ = StartCoroutine(Hint4());
    }
    if (bag && bag->Catch_can) bag->Catch_can->SetEnabled(false);
    if (!battle && bag) bag->ShowInters();
}

Routine PlayerAI::Hint4() {
    ShowHint(bag.get(), 4, true);
    co_await WaitForSeconds(kHint4Seconds);
    ShowHint(bag.get(), 4, false);
}

void PlayerAI::StopCatching() {
    if (!catchIsGoing) return;
    if (glide_.running()) {
        // Abandoned during the glide: the throwing screen was never handed over.
        StopCoroutine(glide_);
        // cc_last may still name the previous catch at this point, so the ball is looked up
        // through catch_target_.
        if (catch_target_)
            if (auto* ball = catch_target_->gameObject().GetComponentInChildren<BallCatching>(true)) ball->GetStopGS();
        if (catch_camera_) Destroy(catch_camera_.get());
        EndCatching(true);
        return;
    }
    if (cc_last) {
        if (auto* ball = cc_last->gameObject().GetComponentInChildren<BallCatching>(true)) {
            const BallCatching::StopSet set = ball->GetStopGS();
            if (set.ball_off_on) set.ball_off_on->SetActive(false);
        }
        cc_last->SetEnabled(false);
        if (cc_last->cam_destr) Destroy(cc_last->cam_destr.get());
    }
    if (catch_camera_) Destroy(catch_camera_.get());
    EndCatching(true);
}

void PlayerAI::SetSptireToImageAnimal(const std::shared_ptr<Sprite>& sprite) {
    // CheckCatch calls this every frame with a creature in view; the image is touched only when
    // the sprite pointer differs.
    if (animalMobletImage && animalMobletImage->sprite != sprite) animalMobletImage->sprite = sprite;
}

void PlayerAI::SetControls(bool on) {
    if (input_) input_->SetEnabled(on);
    // A motor keeps its last input: the player would walk on through the whole catch.
    if (!on)
        if (auto* motor = GetComponent<CharacterMotor>()) motor->inputMoveDirection = Vector3::zero();
    if (look_body_) look_body_->SetEnabled(on);
    if (look_camera_) look_camera_->SetEnabled(on);
    if (builder_) builder_->SetEnabled(on);
    if (snare_) snare_->SetEnabled(on);
    // The swipe needs a free pointer: on the desktop a locked cursor is mouse look, not a touch.
    if (!on) {
        cursor_was_visible_ = Cursor::visible;
        Cursor::visible = true;
        Cursor::lockState = CursorLockMode::None;
    } else if (!cursor_was_visible_) {
        // Only a cursor that was hidden when the controls went off is hidden and locked again. The
        // starting value true leaves the cursor alone if they were never off.
        Cursor::visible = false;
        Cursor::lockState = CursorLockMode::Locked;
    }
}
