// WildWindowTest.cpp -- wild creatures of three species in the drawn world, the catch view with a
// ball in flight, and the caught notice, each checked where the camera looks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "creatures/AnimalAI.h"
#include "creatures/CatchingCam.h"
#include "creatures/PlayerAI.h"
#include "motion/CharacterMotor.h"
#include "platform/core/Core.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/services/Random.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"
#include "world/Map.h"
#include "scenes/GameScenes.h"
#include "scenes/ModelsScene.h"
#include "scenes/ScriptLookAt.h"
#include "tests/platform/desktop/TestWindowOptions.h"
#include "worldgen/WorldGenerator.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Changed {
    int count = 0;
    double x = 0, y = 0;   // centroid of the changed pixels, from the top-left
};

// Pixels that differ clearly between two pictures of the same view.
Changed Difference(const PixelImage& before, const PixelImage& after, int x0, int y0, int x1, int y1) {
    Changed c;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            const Color32 a = before.PixelAt(x, y), b = after.PixelAt(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) {
                ++c.count;
                c.x += x;
                c.y += y;
            }
        }
    if (c.count) {
        c.x /= c.count;
        c.y /= c.count;
    }
    return c;
}

class WildWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DesktopWindow::DisplayAvailable()) << "run with SDL_VIDEODRIVER=offscreen";
        Random::InitState(5);
        EngineSetup setup;
        setup.store = SettingsStore::InMemory();
        auto script_owned = std::make_unique<ScriptInputSource>();
        script = script_owned.get();
        setup.script = std::move(script_owned);
        AddGameSystems(engine, setup);
        ASSERT_TRUE(window.Open(TestWindowOptions(kWidth, kHeight))) << window.error();
        window.Attach(engine);
        window.SetTouchControlsShown(TouchControlsShown);
        AddStoreSystem(engine, setup);
        Settings::SetFloat("First1", 12.5f);
        Settings::SetFloat("First2", -33.25f);
        Settings::SetInt("Perlin3D", 77);
        Settings::SetInt("StartSize", 3);
        RegisterScenes(engine.scenes());
        engine.LoadSceneNow(kModelsSceneName);
        for (int i = 0; i < 300 && !WorldGenerator::load_blocks; ++i) window.RunFrames(engine, 10);
        ASSERT_TRUE(WorldGenerator::load_blocks);
        window.RunFrames(engine, 5);
    }
    void TearDown() override { PlayerAI::ResetShared(); }

    PixelImage Shot(const std::string& name) {
        const char* keep = std::getenv("BLOCKWILD_SHOT_DIR");
        const std::string path = keep ? (std::filesystem::path(keep) / (name + ".png")).string()
                                      : (std::filesystem::temp_directory_path() / ("blockwild-" + name + ".png")).string();
        EXPECT_TRUE(window.SaveScreenshot(path));
        return PixelImage::ReadPng(path);
    }
    // Stands `a` still `distance` ahead of the player (as it faced at the start) and `side` to
    // the right, at the player's height (the collision lifts it out of a block it lands in).
    void Place(AnimalAI* a, float distance, float side) {
        GameObject* player = Scene::Current().FindWithTag("Player");
        if (!facing_set_) {
            forward_ = player->transform().forward();
            feet_ = player->transform().position();
            facing_set_ = true;
        }
        const Vector3 right = Vector3::Cross(Vector3::up(), forward_);
        a->transform().SetPosition(feet_ + forward_ * distance + right * side + Vector3(0, 0.5f, 0));
        a->motor->moveSpeed = 0.0f;
    }
    // Stands `a` still on open ground `distance` from the player, no higher than the player's knees
    // and at most 3 below.
    bool PlaceNear(AnimalAI* a, float distance) {
        const Vector3 feet = Scene::Current().FindWithTag("Player")->transform().position();
        const Map* map = Scene::Current().FindObjectOfType<Map>();
        for (int step = 0; step < 24; ++step) {
            const Vector3 at = feet + Quaternion::Euler(0, 15.0f * static_cast<float>(step), 0) * Vector3(0, 0, distance);
            const int top = map->GetMaxY(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.z)));
            const float rise = static_cast<float>(top) + 0.5f - feet.y;
            if (rise > -3.0f && rise < 1.1f) {   // within meeting range, not behind a wall
                a->transform().SetPosition(Vector3(at.x, static_cast<float>(top) + 0.5f, at.z));
                a->motor->moveSpeed = 0.0f;
                return true;
            }
        }
        return false;
    }
    bool facing_set_ = false;
    Vector3 forward_, feet_;

    Engine engine;
    DesktopWindow window;
    ScriptInputSource* script = nullptr;
};

TEST_F(WildWindow, ThreeSpeciesInViewThenTheCatchViewWithItsBallThenTheCaughtNotice) {
    std::vector<AnimalAI*> wave = Scene::Current().FindObjectsOfType<AnimalAI>();
    ASSERT_EQ(wave.size(), 3u);
    // Three in front, the view turned to the middle one; then the same view without them.
    Place(wave[0], 7.0f, -2.2f);
    Place(wave[1], 6.0f, 0.0f);
    Place(wave[2], 7.0f, 2.2f);
    window.RunFrames(engine, 20);
    LookAtNamed(wave[1]->gameObject().name);
    window.RunFrames(engine, 90);
    const PixelImage three = Shot("wild-three");
    for (AnimalAI* a : wave) Place(a, -30.0f, 0.0f);
    window.RunFrames(engine, 5);
    const PixelImage empty = Shot("wild-empty");
    for (AnimalAI* a : wave) a->lT = lifeTime::exploring;   // no longer near: as if walked off
    // Each creature changes the picture on its own third of the screen, the middle one at the middle.
    const Changed left = Difference(empty, three, 0, 0, kWidth / 3, kHeight);
    const Changed middle = Difference(empty, three, kWidth / 3, 0, 2 * kWidth / 3, kHeight);
    const Changed right = Difference(empty, three, 2 * kWidth / 3, 0, kWidth, kHeight);
    EXPECT_GT(left.count, 200);
    EXPECT_GT(middle.count, 200);
    EXPECT_GT(right.count, 200);
    EXPECT_NEAR(middle.x, kWidth / 2.0, 80.0) << "the middle creature is where the camera looks";

    // The middle one close up, the action button, the glide, a throw.
    for (AnimalAI* a : {wave[0], wave[2]}) Place(a, -30.0f, 0.0f);
    // The player may stand on a tree: down to the ground first, 8 units off.
    GameObject* player = Scene::Current().FindWithTag("Player");
    const Map* map = Scene::Current().FindObjectOfType<Map>();
    const Vector3 ground = player->transform().position() + forward_ * 8.0f;
    const int top = map->GetMaxY(static_cast<int>(std::lround(ground.x)), static_cast<int>(std::lround(ground.z)));
    player->transform().SetPosition(Vector3(ground.x, static_cast<float>(top) + 0.6f, ground.z));
    window.RunFrames(engine, 30);
    ASSERT_TRUE(PlaceNear(wave[1], 4.0f)) << "no open ground beside the player";
    LookAtNamed(wave[1]->gameObject().name);
    window.RunFrames(engine, 60);
    auto* controller = Scene::Current().FindObjectOfType<PlayerAI>();
    ASSERT_TRUE(controller->startCatchImage->activeSelf());
    script->Key(Time::unscaledTime + 0.005f, KeyCode::Slash);
    window.RunFrames(engine, 1);
    ASSERT_TRUE(PlayerAI::catchIsGoing);
    CatchingCam* rig = wave[1]->cam_lose->gameObject().GetComponent<CatchingCam>();
    for (int i = 0; i < 400 && !rig->enabled(); ++i) window.RunFrames(engine, 1);
    ASSERT_TRUE(rig->enabled());
    EXPECT_FALSE(controller->startCatchImage->activeSelf()) << "the prompt is gone on the catch screen";
    const PixelImage held = Shot("wild-catch-held");
    const float at = Time::unscaledTime + 0.005f;
    script->Finger(at, 0, ScriptedInputAction::TouchBegan, Vector2(640, 100));
    script->Finger(at + 0.1f, 0, ScriptedInputAction::TouchMoved, Vector2(640, 220));
    script->Finger(at + 0.2f, 0, ScriptedInputAction::TouchEnded, Vector2(640, 316));
    window.RunFrames(engine, 30);
    ASSERT_TRUE(rig->ball_rg->activeSelf()) << "in flight";
    const PixelImage flight = Shot("wild-catch-flight");
    // The creature fills the middle of the catch view; the ball has left the held place.
    const Changed thrown = Difference(held, flight, 0, 0, kWidth, kHeight);
    EXPECT_GT(thrown.count, 20);

    // More throws while the creature is still there (an evolved one is caught half the time).
    const Ref<AnimalAI> target = wave[1];
    for (int attempt = 0; attempt < 8 && target; ++attempt) {
        for (int i = 0; i < 400 && target && (rig->ball_rg->activeSelf() || target->caughtStarted()); ++i)
            window.RunFrames(engine, 1);
        if (!target || target->caughtStarted()) break;
        const float again = Time::unscaledTime + 0.005f;
        script->Finger(again, 0, ScriptedInputAction::TouchBegan, Vector2(640, 100));
        script->Finger(again + 0.2f, 0, ScriptedInputAction::TouchEnded, Vector2(640, 316));
        window.RunFrames(engine, 25);
    }
    for (int i = 0; i < 600 && target; ++i) window.RunFrames(engine, 1);
    ASSERT_FALSE(target) << "caught";
    window.RunFrames(engine, 3);
    ASSERT_TRUE(controller->catched_image->gameObject().activeSelf());
    const PixelImage caught = Shot("wild-caught");
    const Changed notice = Difference(empty, caught, kWidth / 2 - 150, kHeight / 2 - 150, kWidth / 2 + 150, kHeight / 2 + 150);
    EXPECT_GT(notice.count, 5000) << "the portrait covers the middle of the screen";
}

}  // namespace
