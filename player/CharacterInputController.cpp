// CharacterInputController.cpp -- jump requests, movement axes and the choice of motor.
#include "player/CharacterInputController.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "world/Map.h"
#include "motion/CharacterCollider.h"
#include "motion/CharacterMotor.h"
#include "motion/CharacterMotorSwimming.h"

namespace {

// How long a jump request stays good, in seconds.
constexpr float kJumpWindow = 0.2f;
// Beyond this no chunk can exist, and a cell coordinate would not fit an int.
constexpr float kLargestCell = 1e9f;

}  // namespace

void CharacterInputController::Awake() {
    character = GetComponent<CharacterCollider>();
    motor = GetComponent<CharacterMotor>();
    waterMotor = GetComponent<CharacterMotorSwimming>();
    map = FindObjectOfType<Map>();
    enable_autoJump = true;
    auto_jump = false;
    Application::targetFrameRate = 60;
}

void CharacterInputController::Update() {
    // Input edges belong to one frame, and frames outnumber physics steps: a press in a frame
    // without a step would otherwise never be seen. Paused frames take no presses.
    if (Time::timeScale > 0.0f && Input::GetButtonDown("Jump") && jump_taken_frame_ != Time::frameCount)
        jump_pending_ = true;
}

bool CharacterInputController::JumpWentDown() {
    bool down = jump_pending_;
    jump_pending_ = false;
    if (Input::GetButtonDown("Jump") && jump_taken_frame_ != Time::frameCount) {
        down = true;
        jump_taken_frame_ = Time::frameCount;
    }
    return down;
}

void CharacterInputController::FixedUpdate() {
    const float now = Time::time;
    const bool held = Input::GetButton("Jump");
    if (JumpWentDown()) {
        jumpPressedTime = now;
    } else if (auto_jump && enable_autoJump) {
        jumpPressedTime = now;
        auto_jump = false;
    } else if (!held && !auto_jump) {
        jumpPressedTime = -100.0f;
    }
    CharacterMotor* land = motor.get();
    if (land) {
        land->inputJump = now - jumpPressedTime <= kJumpWindow;
        land->holdingInputJump = held;
    }

    const float h = Input::GetAxis("Horizontal");
    const float v = Input::GetAxis("Vertical");
    const bool moving = h != 0.0f || v != 0.0f;
    Vector3 dir;
    if (moving) dir = Vector3::ClampMagnitude({h, 0.0f, v}, 1.0f);
    if (Animator* a = anim.get()) a->SetBool("Move", moving);
    const Vector3 worldDir = transform().TransformDirection(dir);

    CharacterMotorSwimming* water = waterMotor.get();
    if (IsInWater()) {
        if (water) {
            water->SetEnabled(true);
            water->inputEmersion = held;
            water->inputMoveDirection = worldDir;
        }
        if (land) land->SetEnabled(false);
    } else {
        if (water) water->SetEnabled(false);
        if (land) {
            land->SetEnabled(true);
            land->inputMoveDirection = worldDir;
        }
    }
}

void CharacterInputController::OnDisable() {
    if (CharacterMotor* land = motor.get()) land->inputMoveDirection = Vector3::zero();
}

bool CharacterInputController::IsInWater() const {
    const CharacterCollider* c = character.get();
    const Map* m = map.get();
    if (!c || !m) return false;
    const Vector3 p = transform().position() + Vector3::up() * (c->height * 0.2f);
    if (!(std::fabs(p.x) < kLargestCell && std::fabs(p.y) < kLargestCell && std::fabs(p.z) < kLargestCell))
        return false;
    return m->GetBlock(Mathf::RoundToInt(p.x), Mathf::RoundToInt(p.y), Mathf::RoundToInt(p.z)).IsFluid();
}
