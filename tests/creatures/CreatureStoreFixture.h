// CreatureStoreFixture.h -- a memory-only settings store, a captured log and the fresh-game texts.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "creatures/Serial.h"
#include "creatures/MobletNames.h"
#include "creatures/UnreadableSave.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "tests/platform/store/LogCapture.h"

// The texts a freshly created game stores, written out in full.
inline const std::string kFreshStatsText =
    R"({"object1":[)"
    R"({"name":"Bat","stats":{"is_Evolve":false,"attack":1,"health":1,"speed":1}},)"
    R"({"name":"Bee","stats":{"is_Evolve":false,"attack":1,"health":1,"speed":1}},)"
    R"({"name":"Bulb","stats":{"is_Evolve":false,"attack":1,"health":1,"speed":1}},)"
    R"({"name":"Charm","stats":{"is_Evolve":false,"attack":1,"health":1,"speed":1}},)"
    R"({"name":"Eve","stats":{"is_Evolve":false,"attack":1,"health":1,"speed":1}},)"
    R"({"name":"Gloomer","stats":{"is_Evolve":false,"attack":1,"health":1,"speed":1}},)"
    R"({"name":"Whisp","stats":{"is_Evolve":false,"attack":1,"health":1,"speed":1}},)"
    R"({"name":"Rat","stats":{"is_Evolve":false,"attack":1,"health":1,"speed":1}},)"
    R"({"name":"Waterboy","stats":{"is_Evolve":false,"attack":1,"health":1,"speed":1}})"
    R"(]})";

inline const std::string kFreshRosterText =
    R"({"now_inv_count":0,"object1":[)"
    R"({"name":"","is_alive":true},{"name":"","is_alive":true},{"name":"","is_alive":true},)"
    R"({"name":"","is_alive":true},{"name":"","is_alive":true},{"name":"","is_alive":true},)"
    R"({"name":"","is_alive":true},{"name":"","is_alive":true},{"name":"","is_alive":true},)"
    R"({"name":"","is_alive":false})"
    R"(]})";

// Every test starts from an empty store, a shared roster count of 0 (a previous test's world
// start must not leak into this one) and no pending notice.
class CreatureStore : public ::testing::Test {
protected:
    CreatureStore() {
        Serial::inv_count = 0;
        UnreadableSave::TakeNotice();
    }
    ~CreatureStore() override {
        Serial::inv_count = 0;
        UnreadableSave::TakeNotice();
    }

    // A world start on whatever the store holds.
    void StartWorld() { Serial().StartGame(); }
    // Puts the stats of `name` into the stored record directly.
    void StoreStats(const std::string& name, int attack, int health, int speed, bool evolved = false) {
        Serial serial;
        serial.GetStatsOfMobletForName(name);  // reads the stored record into new1s
        MobletStats& stats = serial.new1s.object1[MobletNames::IndexOf(name)].stats;
        stats.attack = attack;
        stats.health = health;
        stats.speed = speed;
        stats.is_Evolve = evolved;
        serial.SaveLevels(serial.new1s);
    }
    // A completed catch as the game makes it: the roster entry, then the count.
    void Catch(const std::string& name, bool evolve = false) {
        ASSERT_FALSE(Serial().Is_tikkit_exist(name, evolve)) << name << " was already held";
        Serial().Increase_Count_Inv();
    }

    ScopedSettings settings_;
    LogCapture log_;
};
