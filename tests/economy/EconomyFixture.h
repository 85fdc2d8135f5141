// EconomyFixture.h -- a stepped engine with a bag, its energy and the local advert provider.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "creatures/Serial.h"
#include "creatures/UnreadableSave.h"
#include "economy/Bag.h"
#include "economy/EnergyScript.h"
#include "platform/core/Core.h"
#include "platform/services/AdvertsSystem.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "platform/ui/Text.h"
#include "tests/platform/store/LogCapture.h"
#include "tests/support/TestEngine.h"

// A valid advertising key for the local provider (48 hex digits).
inline const std::string kTestAdvertsKey(48, 'a');

// Each test starts from an empty memory store at 10:20 on the 5th, a seeded random source and an
// empty roster; MakeBag builds the bag (with texts to read) in the running scene.
class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() {
        Serial::inv_count = 0;
        UnreadableSave::TakeNotice();
        Random::InitState(12);
        SetClock(5, 10, 20);
        adverts_ = test_.engine().AddSystem(std::make_unique<AdvertsSystem>());
        adverts_->settings().presentation = AdPresentation::Instant;
    }
    ~EconomyTest() override {
        DeviceClock::UseSystemClock();
        Serial::inv_count = 0;
        UnreadableSave::TakeNotice();
    }

    void SetClock(int day, int hour, int minute) { DeviceClock::SetFixed(ClockReading{day, hour, minute}); }

    // A bag on a fresh object, as the scene makes it, woken and started (one frame).
    Bag* MakeBag() {
        GameObject* g = test_.scene().CreateObject("Bag");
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
                            &bag_->panel_NotEnoughStats, &bag_->panel_NoAdvert, &bag_->panel_RateApp}) {
            GameObject* p = test_.scene().CreateObject("Panel", &g->transform());
            p->SetActive(false);
            *panel = p;
        }
        test_.Step();
        return bag_;
    }

    Text* MakeText(GameObject& parent, const std::string& name) {
        return test_.scene().CreateObject(name, &parent.transform())->AddComponent<Text>();
    }

    // Ends the current bag's scene life as a restart does: the store keeps what was written.
    void DestroyBag() {
        Component::Destroy(&bag_->gameObject());
        test_.Step();
        bag_ = nullptr;
        energy_ = nullptr;
    }

    ScopedSettings settings_;
    LogCapture log_;
    TestEngine test_;
    AdvertsSystem* adverts_ = nullptr;
    Bag* bag_ = nullptr;
    EnergyScript* energy_ = nullptr;
};
