// PlayerAI.h -- the player controller: creatures met, the catch prompt, the catch camera and its end.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/Award.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

class AnimalAI;
class Bag;
class BotsCharactersInWorld;
class MobletEnemy;
class ProgressBar;
struct BattleHooks;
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
    static constexpr float kFightTurn = 0.2f;   // and of the end-of-fight glide
    // Ours: a fight in which neither side has taken HP for this long (fighters that cannot reach
    // each other, on two ledges) ends as a walk out of the arena does, game seconds.
    static constexpr float kStalemateSeconds = 60.0f;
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
    // --- editor fields of the fight half ---
    Ref<ProgressBar> pbp_player, pbp_enemy;
    Ref<GameObject> panel_win_lose;
    Ref<Image> playerMobletImage, enemyMobletImage;
    std::shared_ptr<Sprite> non_moblet;
    std::array<AwardStruct, 4> awards_for_battle_constr;
    AwardStruct award_points;
    // Ours: the calls every fight makes out of the battle folder (the summon hands them on).
    std::shared_ptr<const BattleHooks> battle_hooks;
    // --- state ---
    std::vector<Ref<BotsCharactersInWorld>> bots_in_colliderNow;
    std::vector<Ref<AnimalAI>> animals_in_colliderNow;
    Ref<CatchingCam> cc_last;
    bool on_ok_button_click_LOSE_WIN = false;
    bool on_RES_buttonClick = false;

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

    // --- the fight half ---
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void AddInList(BotsCharactersInWorld* bot);
    void RemoveAtList(BotsCharactersInWorld* bot);
    // Whether a visible bot was found (then no catch is offered this frame).
    bool CheckFight();
    void MoveCam_NONCATCHING(Transform* cam_point, bool bot_lose, MobletEnemy* player, MobletEnemy* bot);
    void FightEnd();
    void GenerateAwardsForBattle(int summ_stats_enemy, int summ_stats_player);
    // Both are taken only while the end-of-fight camera waits for the player's choice: a reward
    // replayed later revives nothing.
    void OnOkClick();
    void OnResButtonClick();
    void SetSptireToImage(const std::shared_ptr<Sprite>& sprite);
    // A fighter of the running fight took HP.
    void NoteHit();
    // The beaten bot creature's catch: the camera glides to it as to a wild one.
    void StartBattleCatching(Transform* camlose, MobletEnemy* beaten);
    // The caught bot creature joins the roster (when new), the catch ends.
    void BattleCaught(MobletEnemy& caught);

    // Run summary of the fight half: fights by outcome ("won", "lost", "caught", "let_go",
    // "left", "undecided"), awards granted by name, revives in battle; whether every ended fight gave the
    // controls back.
    const std::map<std::string, int>& fightOutcomes() const { return fight_outcomes_; }
    int revivesInBattle() const { return revives_in_battle_; }
    bool controlsRestored() const { return controls_restored_; }
    bool endMoveRunning() const { return end_moving_; }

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
    Routine EndOfFightMove(Ref<Transform> cam_point, bool bot_lose, Ref<MobletEnemy> player, Ref<MobletEnemy> bot);
    // The camera glide shared by both moves; false when the target went away.
    Routine Glide(Ref<Transform> target, float turn);
    void RecordOutcome(const std::string& outcome);
    void CheckStalemate();
    void CheckControlsBack();

    Ref<SnareBallGo> snare_;
    Ref<MouseLook> look_body_;
    Ref<MouseLook> look_camera_;
    Ref<CharacterInputController> input_;
    Ref<Builder> builder_;
    Ref<GameObject> catch_camera_;
    Ref<Transform> catch_target_;
    Coroutine glide_;
    Coroutine hint4_;
    bool cursor_was_visible_ = true;
    int catch_attempts_ = 0;
    int catches_ = 0;
    Coroutine end_move_;
    bool end_moving_ = false;     // the end-of-fight camera runs
    std::string fight_outcome_;   // of the running fight, "" until decided
    std::map<std::string, int> fight_outcomes_;
    int revives_in_battle_ = 0;
    bool controls_restored_ = true;
    bool battle_catch_ = false;   // the running catch is of a beaten bot creature
    Ref<MobletEnemy> fight_player_, fight_enemy_;
    float last_hit_time_ = 0.0f;
};
