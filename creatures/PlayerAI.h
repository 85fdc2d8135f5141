// PlayerAI.h -- the player controller: creatures met, the catch prompt, the catch camera and its end.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

class AnimalAI;
class Bag;
class Builder;
class Canvas;
class CatchingCam;
class CharacterInputController;
class GameObject;
class Image;
class MouseLook;
class SnareBallGo;
class Sprite;
class Transform;

// On the player's object. Every frame it offers a catch of the first visible wild creature near
// the player on the action button (key 47) and, once pressed, flies a temporary camera to the
// creature's camera point and hands over to the throwing screen there.
//
// The game-wide flags are statics: ResetShared() puts them back whenever the world scene is
// built, so a reload in mid-catch or mid-fight starts clean.
class PlayerAI : public Component {
public:
    // The camera glide: one step every kGlideStep seconds, at most kGlideMaxDistance per step,
    // and it ends after kGlideMaxSteps (3 s) even when the target keeps moving, then snaps.
    static constexpr float kGlideStep = 0.01f;
    static constexpr float kGlideMaxDistance = 0.1f;
    static constexpr int kGlideMaxSteps = 300;
    static constexpr float kCatchTurn = 0.9f;   // slerp factor of the catch glide
    static constexpr float kHint4Seconds = 8.0f;

    // --- shared state ---
    static inline Ref<GameObject> moblet_player;   // the summoned creature, or none
    static inline bool fightIsGoing = false;
    static inline bool catchIsGoing = false;
    static void ResetShared();

    // --- editor fields ---
    Ref<Transform> cam_now;                // the player's camera
    Ref<Canvas> cf2;                       // the touch controls
    Ref<GameObject> not_full_telo;         // the player's visible body
    Ref<GameObject> off_hud_object;
    Ref<Canvas> fight_canvas;
    Ref<GameObject> startFightImage, startCatchImage;
    Ref<Image> animalMobletImage;
    Ref<Image> catched_image;              // "caught" notice
    PrefabRef camera_Catch;                // the temporary camera
    Ref<Bag> bag;
    // --- state ---
    std::vector<Ref<AnimalAI>> animals_in_colliderNow;
    Ref<CatchingCam> cc_last;

    void Awake() override;
    void Update() override;

    void AddInListAnimal(AnimalAI* animal);
    void RemoveAtListAnimal(AnimalAI* animal);
    // Starts the catch camera move toward `camlose`, the camera point carrying a CatchingCam.
    void StartCatching(Transform* camlose);
    void EndCatching(bool battle);
    // Abandons the running catch, during the glide as well as on the throwing screen.
    void StopCatching();
    void SetSptireToImageAnimal(const std::shared_ptr<Sprite>& sprite);

    // The temporary camera of the running catch, or none.
    GameObject* catchCamera() const { return catch_camera_.get(); }
    bool gliding() const { return glide_.running(); }
    // Counted for the run summary: throws made on the catching screen, catches completed.
    int catchAttempts() const { return catch_attempts_; }
    int catches() const { return catches_; }
    void CountThrow() { ++catch_attempts_; }
    void CountCatch() { ++catches_; }

private:
    void CheckCatch();
    Routine CatchGlide(Ref<Transform> target);
    Routine Hint4();
    // The player's own movers stay still while a catch runs: its touch controls are off.
    void SetControls(bool on);
    void DropStaleAnimals();

    Ref<SnareBallGo> snare_;
    Ref<MouseLook> look_body_;
    Ref<MouseLook> look_camera_;
    Ref<CharacterInputController> input_;
    Ref<Builder> builder_;
    Ref<GameObject> catch_camera_;
    Ref<Transform> catch_target_;
    Coroutine glide_;
    bool cursor_was_visible_ = true;
    int catch_attempts_ = 0;
    int catches_ = 0;
};
