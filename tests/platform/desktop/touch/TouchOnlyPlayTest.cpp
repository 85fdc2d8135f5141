// TouchOnlyPlayTest.cpp -- the world played with SDL finger events alone, as on a phone: the
// on-screen joystick and look area, the pause button and the pause panel, a whole catch (the
// action button, then the throwing swipe) and a whole fight (the action button, then the award
// panel's OK). The events go through the window's own input routing (DesktopInput), headless.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <cmath>
#include <string>

#include "creatures/AnimalAI.h"
#include "creatures/BotMobletAI.h"
#include "creatures/BotsCharactersInWorld.h"
#include "creatures/CatchingCam.h"
#include "creatures/MobletPlayer.h"
#include "creatures/PlayerAI.h"
#include "creatures/Serial.h"
#include "creatures/SpawnController.h"
#include "economy/Bag.h"
#include "motion/CharacterMotor.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/TouchControls.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "player/CharacterInputController.h"
#include "scenes/FightWiring.h"
#include "scenes/ModelsScene.h"
#include "tests/scenes/WorldSceneFixture.h"
#include "ui/GUIManager.h"

namespace {

constexpr float kWidth = 1280.0f;   // the headless screen, in GUI pixels (origin top-left)
constexpr float kHeight = 720.0f;

class TouchOnly : public ::testing::Test {
protected:
    TouchOnly() {
        PlayerAI::ResetShared();
        w.AddPlaySystems();
        // As the window wires it: the fingers and the controls feed the engine's input system,
        // and a press in the look area over a widget goes to the widget.
        fingers.AttachTo(*w.input);
        fingers.SetWindowMetrics(1.0f, static_cast<int>(kWidth), static_cast<int>(kHeight));
        fingers.SetWidgetHitTest([this](Vector2 gui) { return w.ui->IsPointerOverUI(Vector2(gui.x, kHeight - gui.y)); });
        Settings::SetInt("StartSize", 3);
        w.Load();
    }
    ~TouchOnly() override { PlayerAI::ResetShared(); }

    // One frame, with the controls shown or hidden as the game wants them, as the window does.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            fingers.SetControlsWanted(TouchControlsShown());
            w.Step();
        }
    }
    void Finger(Uint32 type, SDL_FingerID id, Vector2 gui) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = gui.x / kWidth;   // SDL reports fingers normalised to the window
        e.tfinger.y = gui.y / kHeight;
        e.tfinger.pressure = 1.0f;
        fingers.HandleEvent(e, false);
    }
    // Down, held for a frame, up.
    void Tap(Vector2 gui, SDL_FingerID id = 1) {
        Finger(SDL_FINGERDOWN, id, gui);
        Frame();
        Finger(SDL_FINGERUP, id, gui);
        Frame();
    }
    // Down at `from`, `steps` even moves a frame apart, up at `to`.
    void Drag(Vector2 from, Vector2 to, int steps, SDL_FingerID id = 2) {
        Finger(SDL_FINGERDOWN, id, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Finger(SDL_FINGERMOTION, id, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        Finger(SDL_FINGERUP, id, to);
        Frame();
    }
    // The centre of a shown widget, in GUI pixels.
    Vector2 CentreOf(const GameObject& widget) {
        const std::optional<Rect> r = w.ui->ScreenRectOf(widget);
        EXPECT_TRUE(r) << widget.name << " is not under a canvas";
        return r ? Vector2(r->x + r->width * 0.5f, r->y + r->height * 0.5f) : Vector2::zero();
    }
    const TouchControls::Layout& controls() { return fingers.touchControls().layout(); }

    // Loads, and lands the player on the ground.
    void LoadAndLand() {
        ASSERT_TRUE(w.StepUntilLoaded());
        auto* motor = w.Tagged("Player")->GetComponent<CharacterMotor>();
        for (int i = 0; i < 1000 && !motor->IsGrounded(); ++i) Frame();
        ASSERT_TRUE(motor->IsGrounded());
    }
    // `what` 4 units ahead of the player, standing, below the eyes: in view of a level camera.
    void PutAhead(Component& what, float distance) {
        GameObject* player = w.Tagged("Player");
        what.transform().SetPosition(player->transform().position() + player->transform().forward() * distance +
                                     Vector3(0, 0.3f, 0));
    }

    WorldSceneFixture w{3};
    DesktopInput fingers;
};

TEST_F(TouchOnly, JoystickWalksLookAreaTurnsAndThePauseButtonPausesUntilResume) {
    LoadAndLand();
    // The controls show at the first finger; until then a press has nowhere to go.
    EXPECT_FALSE(fingers.touchControls().shown());
    GameObject* player = w.Tagged("Player");
    const Vector3 start = player->transform().position();
    const Vector3 forward = player->transform().forward();
    const TouchControls::Circle stick = controls().joystick;
    Finger(SDL_FINGERDOWN, 3, stick.center);
    Frame();
    EXPECT_TRUE(fingers.touchControls().shown());
    Finger(SDL_FINGERMOTION, 3, stick.center - Vector2(0, stick.radius));   // pushed up: forward
    Frame(100);
    Finger(SDL_FINGERUP, 3, stick.center - Vector2(0, stick.radius));
    Frame();
    const Vector3 walked = player->transform().position() - start;
    EXPECT_GT(Vector3::Dot(walked, forward), 1.0f) << "a second of full tilt walks ahead";

    // A drag across the look area turns the body: 200 px to the right.
    const float yaw = player->transform().eulerAngles().y;
    Drag(Vector2(800, 300), Vector2(1000, 300), 5);
    const float turned = std::fmod(player->transform().eulerAngles().y - yaw + 540.0f, 360.0f) - 180.0f;
    EXPECT_GT(turned, 5.0f);

    // The pause button; the controls go away with the pause panel, whose Resume a finger presses.
    GUIManager* manager = w.Find<GUIManager>();
    ASSERT_TRUE(manager);
    Tap(controls().pause.center);
    EXPECT_EQ(Time::timeScale, 0.0f);
    ASSERT_TRUE(manager->panel_pause->activeInHierarchy());
    Frame();
    EXPECT_FALSE(fingers.touchControls().shown());
    GameObject* resume = nullptr;
    for (Button* b : w.scene().FindObjectsOfType<Button>())
        if (b->gameObject().activeInHierarchy() && b->gameObject().name.find("Resume") != std::string::npos)
            resume = &b->gameObject();
    ASSERT_TRUE(resume);
    Tap(CentreOf(*resume));
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(manager->panel_pause->activeInHierarchy());
    Frame();
    EXPECT_TRUE(fingers.touchControls().shown());
}

TEST_F(TouchOnly, AWholeCatchWithTheActionButtonAndASwipe) {
    LoadAndLand();
    Frame(2);
    ASSERT_EQ(w.Find<SpawnController>()->all_count_in_world_wild, 3) << "the seeded world has land for a wave";
    AnimalAI* animal = w.scene().FindObjectOfType<AnimalAI>();
    ASSERT_TRUE(animal);
    animal->evolve = false;   // a normal one: the game's first catch of a normal creature is sure
    animal->motor->moveSpeed = 0.0f;
    PutAhead(*animal, 4.0f);
    auto* controller = w.Find<PlayerAI>();
    for (int i = 0; i < 300 && !controller->startCatchImage->activeSelf(); ++i) Frame();
    ASSERT_TRUE(controller->startCatchImage->activeSelf()) << "met and in view";

    Finger(SDL_FINGERDOWN, 4, Vector2(10, 10));   // the first touch shows the controls
    Finger(SDL_FINGERUP, 4, Vector2(10, 10));
    Frame();
    Tap(controls().action.center);
    ASSERT_TRUE(PlayerAI::catchIsGoing);
    CatchingCam* rig = animal->cam_lose->gameObject().GetComponent<CatchingCam>();
    for (int i = 0; i < 400 && !rig->enabled(); ++i) Frame();
    ASSERT_TRUE(rig->enabled());
    EXPECT_FALSE(fingers.touchControls().shown()) << "the catching screen takes the whole screen";

    const Ref<AnimalAI> target = animal;
    const std::string species = animal->nameMoblet;
    // Up the lower middle of the screen, from 14 % to 44 % of its height, in a tenth of a second.
    Drag(Vector2(0.5f * kWidth, 0.86f * kHeight), Vector2(0.5f * kWidth, 0.56f * kHeight), 8);
    for (int i = 0; i < 600 && target; ++i) Frame();
    ASSERT_FALSE(target) << "caught with the first ball";
    EXPECT_EQ(Serial().Get_nameTikkit_inv_count(0), species);
    EXPECT_FALSE(PlayerAI::catchIsGoing);
    for (int i = 0; i < 300 && !fingers.touchControls().shown(); ++i) Frame();
    EXPECT_TRUE(fingers.touchControls().shown()) << "the controls come back after the catch";
    EXPECT_TRUE(w.Find<CharacterInputController>()->enabled());
}

TEST_F(TouchOnly, AWholeFightFromTheActionButtonToTheAwardPanelsOk) {
    LoadAndLand();
    Frame(2);
    // A strong Bat beside the player, so that the bot's creature is beaten and not offered for
    // catching (the player's stat sum is far above it).
    Serial serial;
    if (serial.Get_Inv_Count_OfTikkim("Bat") < 0 && !serial.Is_tikkit_exist("Bat", false)) serial.Increase_Count_Inv();
    serial.AddStatOfTikkit("Bat", {30, 30, 30});
    auto* controller = w.Find<PlayerAI>();
    GameObject* player = w.Tagged("Player");
    const Vector3 ahead = player->transform().forward();
    ASSERT_TRUE(FightWiring::SummonAt("Bat", player->transform().position() + Vector3(ahead.z, 0.3f, -ahead.x),
                                      w.Find<Bag>(), player, w.Find<Map>(), controller->battle_hooks));
    BotsCharactersInWorld* bot = w.scene().FindObjectOfType<BotsCharactersInWorld>();
    ASSERT_TRUE(bot);
    bot->motor->moveSpeed = 0.0f;
    PutAhead(*bot, 5.0f);
    if (BotMobletAI* c = bot->moblet_of_this_bot.get()) PutAhead(*c, 6.0f);
    for (int i = 0; i < 300 && !(MobletPlayer::moblet_Is_ready && controller->startFightImage->activeSelf()); ++i)
        Frame();
    ASSERT_TRUE(MobletPlayer::moblet_Is_ready && controller->startFightImage->activeSelf()) << "met, in view, ready";

    Bag* bag = w.Find<Bag>();
    auto held = [bag] {
        return bag->GetCountCoins() + bag->GetCountBalls() + bag->GetCountEggs() + bag->GetCountGifts() +
               bag->GetAllCountStats();
    };
    const int before = held();
    Finger(SDL_FINGERDOWN, 4, Vector2(10, 10));
    Finger(SDL_FINGERUP, 4, Vector2(10, 10));
    Frame();
    Tap(controls().action.center);
    ASSERT_TRUE(PlayerAI::fightIsGoing);
    // The fighters fight on their own; the player's part comes at the end.
    for (int i = 0; i < 6000 && !bag->panel_AwardsForBattle->activeInHierarchy(); ++i) Frame();
    ASSERT_TRUE(bag->panel_AwardsForBattle->activeInHierarchy()) << "the strong Bat wins";
    Frame(150);   // the panel grows in
    Tap(CentreOf(bag->button_Ok_DoubleRewardBattle->gameObject()));
    Frame(5);
    EXPECT_FALSE(bag->panel_AwardsForBattle->activeInHierarchy());
    EXPECT_FALSE(PlayerAI::fightIsGoing);
    EXPECT_GT(held(), before) << "the two awards of a won fight are granted";
    for (int i = 0; i < 300 && !fingers.touchControls().shown(); ++i) Frame();
    EXPECT_TRUE(fingers.touchControls().shown()) << "the controls come back after the fight";
    EXPECT_TRUE(controller->cf2->enabled());
}

}  // namespace
