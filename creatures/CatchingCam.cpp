// CatchingCam.cpp -- the throwing screen's frame step and the throw.
#include "creatures/CatchingCam.h"

#include "audio/GameSound.h"
#include "creatures/PlayerAI.h"
#include "creatures/SwipeThrow.h"
#include "economy/Bag.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Random.h"
#include "platform/services/Screen.h"

namespace {
// The primary touch (the first one listed) going down or coming up this frame.
bool PrimaryTouch(TouchPhase wanted, Vector2& position) {
    if (Input::touchCount() == 0) return false;
    const Touch t = Input::GetTouch(0);
    // A touch cancelled by the system ends the swipe just like a lifted finger. Without a hit,
    // position keeps its old value.
    const bool hit = wanted == TouchPhase::Began ? t.phase == TouchPhase::Began
                                                 : t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (hit) position = t.position;
    return hit;
}

bool Active(const Ref<GameObject>& g) { return g && g->activeSelf(); }
void Show(const Ref<GameObject>& g, bool shown) {
    if (g && g->activeSelf() != shown) g->SetActive(shown);
}
}  // namespace

void CatchingCam::Awake() { ComputeZones(); }

void CatchingCam::ComputeZones() {
    const SwipeThrow::Zones z = SwipeThrow::Zones::For(Screen::width, Screen::height);
    width_left = z.width_left;
    width_right = z.width_right;
    polovina = z.polovina;
    hight = z.hight;
}

void CatchingCam::Update() {
    if (!bag) return;
    const int balls = bag->GetCountBalls();
    if (balls > 0) {
        Show(bag->panel_NotEnoughBallsInCatch, false);
        Vector2 p;
        if (PrimaryTouch(TouchPhase::Began, p)) vec_down = p;
        if (PrimaryTouch(TouchPhase::Ended, p)) {
            vec_up = p;
            const SwipeThrow::Zones zones{width_left, width_right, polovina, hight};
            // The inactive test allows only one ball in flight; a swipe made meanwhile is recorded
            // but not thrown.
            if (SwipeThrow::From(vec_down, vec_up, zones) && ball_rg && !Active(ball_rg)) Ugol();
        }
    } else if (!Active(ball_rg) && bag->panel_NotEnoughBallsInCatch && !Active(bag->panel_NotEnoughBallsInCatch)) {
        // Waits for the last thrown ball to go inactive, so the notice does not cover a throw
        // still under way.
        Show(bag->panel_NotEnoughBallsInCatch, true);
    }
    // The count is read again because Ugol may have just spent the last ball. The held ball
    // returns once the thrown one is inactive.
    if (!Active(ball_rg) && !Active(ball_off_on) && bag->GetCountBalls() > 0) {
        Show(ball_off_on, true);
        SetBagParentShown(false);
    } else if (bag->GetCountBalls() <= 0) {
        Show(ball_off_on, false);
    }
}

// The bag has to be stored first: SetBagParentShown does nothing without it.
void CatchingCam::Initialize(GameObject* cam_Dest, Bag* bag_) {
    bag = bag_;
    ComputeZones();   // the window may have changed size since the rig was made
    SetBagParentShown(false);
    Show(ball_off_on, true);
    cam_destr = cam_Dest;
    SetEnabled(true);
}

void CatchingCam::Ugol() {
    const SwipeThrow::Zones zones{width_left, width_right, polovina, hight};
    const std::optional<SwipeThrow> swipe = SwipeThrow::From(vec_down, vec_up, zones);
    // Works the swipe out again from the stored points, and spends no ball if it is not a valid
    // throw.
    if (!swipe || !ball_rg || !bag) return;
    SetBagParentShown(true);
    bag->DecreaseCountBalls();
    GameSound::At(Sfx::BallThrow, ball_rg->transform().position());
    dlina_swipe = swipe->dlina_swipe;
    ugol_swipe = swipe->ugol_swipe;
    // The ball is turned before the push because the relative force follows its own axes, so the
    // swipe's angle steers the throw.
    ball_rg->transform().SetLocalRotation(Quaternion::Euler(-10.0f, ugol_swipe, 0.0f));
    ball_rg->SetActive(true);
    Show(ball_off_on, false);
    if (auto* rb = ball_rg->GetComponent<Rigidbody>()) {
        rb->WakeUp();
        // Equal push upward and forward, with a random divisor so equal swipes differ: a
        // dlina_swipe of 600 gives about 8.6 to 12 on each axis.
        rb->AddRelativeForce(Vector3(0.0f, 1.0f, 1.0f) * dlina_swipe / Random::Range(50.0f, 70.0f), ForceMode::Impulse);
        // Five of the ten values exceed 4, so the spin goes either way equally often.
        const Vector3 spin = Random::Range(0, 10) > 4 ? Vector3::right() : Vector3::left();
        rb->AddRelativeTorque(spin * dlina_swipe / 200.0f, ForceMode::Impulse);
    }
    if (auto* controller = FindObjectOfType<PlayerAI>(true)) controller->CountThrow();
}

void CatchingCam::EndThrows() {
    Show(ball_off_on, false);
    // Stops Update, which would otherwise show the held ball again.
    SetEnabled(false);
}

void CatchingCam::SetBagParentShown(bool shown) const {
    if (!bag) return;
    if (Transform* parent = bag->transform().parent()) Show(&parent->gameObject(), shown);
}
