// EconomyFixture.h -- runs of a stepped engine on a real store file, with a bag, its energy and the local adverts.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "creatures/Serial.h"
#include "creatures/UnreadableSave.h"
#include "economy/Bag.h"
#include "economy/EnergyScript.h"
#include "platform/core/Core.h"
#include "platform/services/AdvertsSystem.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/Random.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/StoreSystem.h"
#include "platform/ui/Text.h"
#include "tests/platform/store/LogCapture.h"
#include "tests/support/TestEngine.h"

// A valid advertising key for the local provider (48 hex digits).
inline const std::string kTestAdvertsKey(48, 'a');

// Each test gets its own store directory. StartRun opens the store file as a game start does
// (a new engine, the store committed at the end of every frame); EndRun quits that run (the
// quitting callbacks run and the last frame commits). The device clock starts at 10:20 on the
// 5th, the random source is seeded, and the shared roster count starts at 0.
class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "blockwild-economy-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        Serial::inv_count = 0;
        UnreadableSave::TakeNotice();
        Random::InitState(12);
        SetClock(5, 10, 20);
        StartRun();
    }
    ~EconomyTest() override {
        EndRun();
        DeviceClock::UseSystemClock();
        Serial::inv_count = 0;
        UnreadableSave::TakeNotice();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

    void SetClock(int day, int hour, int minute) { DeviceClock::SetFixed(ClockReading{day, hour, minute}); }

    void StartRun() {
        ASSERT_FALSE(dir_.empty());
        test_ = std::make_unique<TestEngine>();
        auto store = SettingsStore::Open(dir_);
        ASSERT_TRUE(store && store->isPersistent());
        store_ = store.get();
        test_->engine().AddSystem(std::make_unique<StoreSystem>(std::move(store)));
        adverts_ = test_->engine().AddSystem(std::make_unique<AdvertsSystem>());
        adverts_->settings().presentation = AdPresentation::Instant;
        bag_ = nullptr;
        energy_ = nullptr;
    }
    // The game is closed: the scene hears the quit, the last frame commits, the engine ends.
    void EndRun() {
        if (!test_) return;
        test_->engine().ApplicationQuit();
        test_.reset();
        bag_ = nullptr;
        energy_ = nullptr;
    }
    void Restart() {
        EndRun();
        StartRun();
    }

    // A bag on a fresh object as the scene makes it (texts and panels to read), woken and started
    // in one frame.
    Bag* MakeBag() {
        GameObject* g = scene().CreateObject("Bag");
        energy_ = g->AddComponent<EnergyScript>();
        energy_->text_enrgy = MakeText(*g, "Energy Text");
        bag_ = g->AddComponent<Bag>();
        bag_->es = energy_;
        bag_->advertsKey = kTestAdvertsKey;
        bag_->text_balls = MakeText(*g, "Balls Text");
        bag_->coins_in_shop = MakeText(*g, "Coins Text");
        bag_->text_egs = MakeText(*g, "Eggs Text");
        bag_->gift_text = MakeText(*g, "Gift Text");
        bag_->text_stats = MakeText(*g, "Stats Text");
        for (auto* panel : {&bag_->panel_NotEnoughMoney, &bag_->panel_NotEnoughBallsInWorld, &bag_->panel_NotEnoughEggs,
                            &bag_->panel_NotEnoughStats, &bag_->panel_NoAdvert, &bag_->panel_RateApp,
                            &bag_->panel_RewardedHealMoblet}) {
            GameObject* p = scene().CreateObject("Panel", &g->transform());
            p->SetActive(false);
            *panel = p;
        }
        Step();
        return bag_;
    }

    Text* MakeText(GameObject& parent, const std::string& name) {
        return scene().CreateObject(name, &parent.transform())->AddComponent<Text>();
    }

    Scene& scene() { return test_->scene(); }
    void Step(int frames = 1) { test_->Step(frames); }
    void StepSeconds(double seconds) { test_->StepSeconds(seconds); }
    // Adverts are answered at the start of the next frame; their grants come in that frame.
    void AnswerAdverts() { Step(2); }
    static bool Shown(const Ref<GameObject>& panel) { return panel && panel->activeSelf(); }

    std::filesystem::path dir_;
    LogCapture log_;
    std::unique_ptr<TestEngine> test_;
    SettingsStore* store_ = nullptr;
    AdvertsSystem* adverts_ = nullptr;
    Bag* bag_ = nullptr;
    EnergyScript* energy_ = nullptr;
};
