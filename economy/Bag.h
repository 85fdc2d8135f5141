// Bag.h -- the bag: the roster screen and the counters (coins, balls, eggs, gifts, stat points), adverts and rewards.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "creatures/MobletNames.h"
#include "economy/Award.h"
#include "economy/Counter.h"
#include "economy/RosterView.h"
#include "world/Vector3i.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/routine/Routine.h"
#include "platform/services/InterstitialListener.h"
#include "platform/services/RewardedVideoListener.h"

class Boxes;
class Map;
class Transform;
class Button;
class Canvas;
class EnergyScript;
class GameObject;
class Image;
class Sprite;
class Text;

// One component on the bag's canvas. The roster half reads and writes every creature datum
// through Serial at the moment of use and keeps only the selection and screen state; the economy
// half owns the counters, each written to the store on every change. It listens to both advert
// kinds; advert outcomes arrive on a later frame.
class Bag : public Component, public InterstitialListener, public RewardedVideoListener {
public:
    static constexpr int kButtons = MobletNames::kCount;
    static constexpr int kSprites = 2 * MobletNames::kCount;   // plain, then evolved
    static constexpr int kHints = 9;
    static constexpr int kEvolveCost = 3;                      // eggs
    static constexpr int kReviveCost = 3;                      // eggs
    static constexpr int kRateReward = 150;                    // coins
    static constexpr int kAdvertCoins = 150;
    static constexpr int kAdvertBalls = 5;
    static constexpr int kCheatCoins = 400;

    // What the bag asks of the player controller and of the player's creature out in the world.
    // The scene fills it once those exist; an unset call is skipped (no creature out, nothing to
    // reload or evolve, nothing summoned).
    struct PlayerHooks {
        // Species of the creature out in the world, "" when none is out.
        std::function<std::string()> CurrentCreatureName;
        // AfterIncreaseCheckStatsOnMobletPlayer: the creature out reloads its stats from the store.
        std::function<void()> ReloadCreatureStats;
        // Evolve_This_Moblet on the creature out.
        std::function<void()> EvolveCreature;
        // The summon itself: create the species' template (evolved or not) at `position` (the
        // aimed cell, half a unit down), unrotated, register it with the player controller and
        // give it this bag, the player, the map, its name and stats. The player's creature plugs
        // in here.
        std::function<void(const std::string& name, Vector3 position)> SummonCreature;
        // The player controller's revive-in-battle buttons.
        std::function<void()> OnResButtonClick;
        std::function<void()> OnOkClick;
        // The character motor's enable_autoJump.
        std::function<void(bool on)> SetAutoJump;
    };

    // --- roster half: editor fields ---
    Ref<Transform> cameraTrans;    // the player's camera, for aiming the summon
    Ref<Map> map;                  // found at start
    Ref<Canvas> snaredex;          // the bag screen
    Ref<Canvas> cf_2;              // the touch controls, shown again when the bag closes
    Ref<GameObject> panel_RewardedHealMoblet;
    Ref<GameObject> panel_NotEnoughEggs;
    Ref<GameObject> panel_NotEnoughStats;
    std::array<Ref<GameObject>, kButtons> buttons_array_bag;
    std::array<Ref<Image>, kButtons> buttons__;          // child 0 of each button, found at start
    std::array<Ref<GameObject>, kButtons> ads_sprite;    // child 1 of each button, found at start
    std::array<std::shared_ptr<Sprite>, kSprites> sprite_tikkits;
    std::array<std::shared_ptr<Sprite>, kSprites> sprite_tikkits_full;
    Ref<Image> sprite_full_rost_tikkit;
    Ref<Button> Select;
    int now_button_bag = -1;
    Ref<GameObject> Level_Evolve;
    Ref<GameObject> evolve_GM;
    Ref<GameObject> res_GM;
    int index_summon = -1;
    Ref<Text> text_stats;
    std::array<Ref<Text>, 3> stats;                      // speed, attack, health
    Ref<Canvas> canv_this;                               // found at start
    Ref<Image> image_summoned;                           // child 0 of summon_button, found at start
    Ref<Button> summon_button;
    Ref<Image> ads_summon;
    PlayerHooks pAI;
    Ref<Image> class_image;
    std::array<std::shared_ptr<Sprite>, 3> classes_sp;
    std::string kogo_resat;
    std::array<Ref<GameObject>, kHints> tutorials;
    bool tutor_is_gone = true;

    // --- economy half: counters and editor fields ---
    Counter egs{{"Egs", 0, Counter::kMaxCount, 0, true}};
    Counter count_balls{{"Balls", 0, Counter::kMaxCount, 5, true}};
    Counter stats_all{{"Stats", 0, Counter::kMaxCount, 0, false}};
    Counter coins{{"Coins", 0, Counter::kMaxCount, 0, true}};
    Counter gift_count{{"Gift", 0, Counter::kMaxCount, 1, true}};
    Ref<Text> text_egs, text_egs_in_shop;
    Ref<Text> text_balls, balls_in_shop, balls_in_cf2;
    Ref<Text> coins_in_shop;
    Ref<Text> gift_text;
    Ref<GameObject> gift_notif;
    Ref<GameObject> panel_NotEnoughMoney;
    Ref<GameObject> panel_NotEnoughEnergy;
    Ref<GameObject> panel_AwardsForBattle;
    Ref<GameObject> panel_RateApp;
    Ref<GameObject> panel_NoMobletPlayer;
    Ref<GameObject> panel_NotEnoughBallsInWorld;
    Ref<GameObject> panel_NotEnoughBallsInCatch;
    // Ours: told when an advert could not be shown, so that a press is never met with silence.
    Ref<GameObject> panel_NoAdvert;
    std::string nagrada;                   // the pending rewarded-video reward, "" for none
    int count_nagrada = 0;
    std::string nagrada_for_intersticial;  // the pending interstitial reward, "" for none
    bool showing_interst = true;
    std::string Bundle_id;
    // The advertising platform's application key (48 hexadecimal digits), from the settings.
    std::string advertsKey;
    std::array<Ref<Image>, 2> image_awards;   // each with its count text as a child
    std::array<Award, 2> awards_for_battle_now;
    Ref<Button> button_Ok_DoubleRewardBattle;
    Ref<Button> button_Reward_DoubleRewardBattle;
    Ref<Boxes> box;
    Ref<EnergyScript> es;
    Ref<Canvas> Catch_can;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // --- roster half, called from other objects ---
    void GameIsStart();
    void SetButtonMetod();
    void Set_Button(int k);
    void Check_Summon_Image();
    void SetLIveDeath(const std::string& name, bool alive);
    std::shared_ptr<Sprite> get_ClassSpriteAtName(const std::string& name) const;
    // Sprite index: species index, + 9 when evolved; -1 for another name.
    int get_tikkit_at_name(const std::string& name) const;
    // The aimed cell as the builder aims (up to 10 units along this bag's camera): the block hit
    // when `inside`, else the empty cell before its face; none without a camera, map or hit.
    std::optional<Vector3i> GetCursor(bool inside) const;

    // --- roster half, bound to controls ---
    void OnBag();
    void OnBagClose();
    void OnButton_1(int k);
    void StatsIncreaseButtons(int i);
    void On_UP_Button_0();
    void Select_Button();
    void Summon();
    void on_ResButonInBagClick();
    void Res_tikkitForEggs();
    // The auto-jump toggle.
    void OnValueChange(bool on);
    void OPENGM(GameObject* object);
    void Close(GameObject* object);
    void Tutor_Start_Battle() {}

    // --- roster display ---
    void SetStatsInBag();
    void SetClassInBag();
    void SetSpriteFullRostMoblet();
    void CheckStats_Evolve_Active();
    void Reset_Death_Live(int k);
    void Check_Interacteble();
    void Reset_Sprites();
    void Check_Sprite(int k);

    // --- counters ---
    void Egs_Set(int n);
    void IncreaseCountBalls(int n);
    // Spends one ball; with none left nothing changes (callers check first).
    void DecreaseCountBalls();
    int GetCountBalls() const { return count_balls.value(); }
    int GetCountEggs() const { return egs.value(); }
    int GetCountGifts() const { return gift_count.value(); }
    int GetAllCountStats() const { return stats_all.value(); }
    int GetCountCoins() const { return coins.value(); }
    void IncreaseDecreaseGift(int n);
    void SetCoins(int n);
    bool IsCoins_Get(int n) const;
    void IncreaseAllCountStats(int n);
    void DecreaseAllCountStats(int n);
    bool IsEnergyEnough() const;
    void CHITS();

    // --- battle awards ---
    void SetAward_For_Battle(const std::string& name1, std::shared_ptr<Sprite> sprite1, int count1,
                             const std::string& name2, std::shared_ptr<Sprite> sprite2, int count2);
    void OnOkAwardBattle();
    void DoubleAwards_For_Battle();
    void SetDoubleAwardsForBattle();
    void ResetAwardsList();
    // Grants one award by name ("Balls", "Eggs", "Coins", "Gift", "Points"); other names grant nothing.
    void What_Method_Use(const std::string& name, int count);
    bool awardsPanelOpen() const { return awards_open_; }

    // --- adverts ---
    void ShowInters();
    void ShowRewarded();
    void Watch_Rewarded_For_Coins();
    void Watch_Rewarded_For_Balls();
    void Rewarded_Res();
    void Res_Tikkit_InBattle();
    void Rewarded_Double_Awards();
    void Rewarded_For_energy();
    void SetNAgrada();
    void SetNagradaForINTERSTICIAL();

    // --- purchases (the shop) ---
    void BuyBalls(int price, int n);
    void BuyEggs(int price, int n);
    void Buy_Energy(int price);
    void BuyGifts(int price);

    // --- rating, pause ---
    void GetRate();
    // Every way to pause: the pause button, Escape and the application going to the background.
    void Pause(bool paused);

    // Adverts shown (the platform said "shown"), by kind, since the bag started.
    int interstitialsShown() const { return interstitials_shown_; }
    int rewardedShown() const { return rewarded_shown_; }

    // --- advert callbacks ---
    void OnInterstitialShown() override;
    void OnInterstitialShowFailed() override;
    void OnInterstitialClosed() override;
    void OnRewardedVideoShown() override;
    void OnRewardedVideoShowFailed() override;
    void OnRewardedVideoClosed(bool finished) override;

private:
    void InitialiseAdverts();
    void InitialiseGift();
    void InitialiseRate();
    void InitialiseTutorial();
    void InitialiseRoster();
    void Text_Balls();
    void Text_Eggs();
    void Text_Coins();
    void Text_Gifts();
    void Text_Stats();
    void ShowPanel(const Ref<GameObject>& panel);
    // `kogo_resat` names a roster creature that is dead: the only one a revive may spend on.
    bool ReviveTargetIsDead();
    // The coins cover `price` (0 or more); otherwise the not-enough-money panel shows.
    bool CoversPrice(int price);
    // Shows a rewarded video for the reward `reward`; a refusal clears it and tells the player.
    void RequestRewarded(const std::string& reward);
    void AdvertUnavailable();
    // Grants an open award panel or loot box as OK would (pause, quit).
    void SettleOpenRewards();
    void ShowAwardTexts();
    void SetButtonPositions(float okX, bool showDouble);
    Routine HintRoutine();
    Routine AwardPanelAnimation();
    Routine DelayedEnergyRefill();
    Routine DelayedBoxDoubling();

    // The roster as read for this refresh: inside OnBag one reading serves every display step.
    const RosterView& View();

    std::optional<RosterView> batch_;
    RosterView fresh_;
    bool awards_open_ = false;
    bool awards_doubled_ = false;
    bool rewarded_showing_ = false;
    bool interstitial_showing_ = false;
    bool energy_refill_due_ = false;
    bool box_doubling_due_ = false;
    Coroutine award_animation_;
    int interstitials_shown_ = 0;
    int rewarded_shown_ = 0;
};
