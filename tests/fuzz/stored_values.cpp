// stored_values.cpp -- the counters, clock stamps, seeds and sizes read back from the settings store at a game start.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "creatures/Serial.h"
#include "creatures/UnreadableSave.h"
#include "economy/Bag.h"
#include "economy/Counter.h"
#include "economy/EnergyScript.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/services/AdvertsSystem.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/TestEngine.h"
#include "tests/worldgen/persistence/PersistWorld.h"
#include "ui/GUIManager.h"
#include "ui/PausePanel.h"
#include "worldgen/TerrainGenerator.h"
#include "worldgen/WorldGenerator.h"

namespace {

// Every int, float and flag key the game reads back at a start.
const char* const kKeys[] = {"Egs",  "Balls", "Stats", "Coins",  "Gift",      "Day",       "Energy", "Hour",
                             "Minute", "Rate", "StartSize", "First1", "First2", "Perlin3D", "PlayerFar", "Pers",
                             "Shadow"};
constexpr size_t kKeyCount = sizeof(kKeys) / sizeof(kKeys[0]);

// One stored row: its key, and a value of the type the store keeps it as (an edited or damaged
// store may hold any type under any key).
struct Row {
    const char* key = nullptr;
    int type = 0;   // 0 int, 1 float, 2 text
    int i = 0;
    float f = 0.0f;
    std::string s;
};

// The input: three bytes for the device clock (day, hour, minute), then rows of a key byte, a
// type byte and the value (4 bytes for an int or a float, a length byte and that many bytes for a
// text). A row cut short ends the list.
struct Input {
    ClockReading clock;
    std::vector<Row> rows;
};

Input Read(const uint8_t* data, size_t size) {
    Input in;
    size_t p = 0;
    auto byte = [&](uint8_t& out) {
        if (p >= size) return false;
        out = data[p++];
        return true;
    };
    uint8_t d = 0, h = 0, m = 0;
    if (byte(d) && byte(h) && byte(m)) in.clock = ClockReading{1 + d % 31, h % 24, m % 60};
    uint8_t k = 0, t = 0;
    while (byte(k) && byte(t)) {
        Row r;
        r.key = kKeys[k % kKeyCount];
        r.type = t % 3;
        if (r.type == 2) {
            uint8_t n = 0;
            if (!byte(n) || size - p < n) break;
            r.s.assign(reinterpret_cast<const char*>(data + p), n);
            p += n;
        } else {
            if (size - p < 4) break;
            if (r.type == 0) std::memcpy(&r.i, data + p, 4);
            else std::memcpy(&r.f, data + p, 4);
            p += 4;
        }
        in.rows.push_back(std::move(r));
    }
    return in;
}

void Store(const Row& r) {
    if (r.type == 0) Settings::SetInt(r.key, r.i);
    else if (r.type == 1) Settings::SetFloat(r.key, r.f);
    else Settings::SetString(r.key, r.s);
}

// The last row written under `key`, or nullptr.
const Row* Last(const Input& in, const std::string& key) {
    const Row* last = nullptr;
    for (const Row& r : in.rows)
        if (key == r.key) last = &r;
    return last;
}

// A counter: within its range, stored as that int; a stored value it could not take as it was
// (another type, or out of range) is kept aside where the player can find it.
void CheckCounter(const Input& in, const Counter& c, const char* key, int min, int max) {
    FUZZ_CHECK(c.value() >= min && c.value() <= max, std::string(key) + " stays in its range");
    if (Settings::HasKey(key))
        FUZZ_CHECK(Settings::GetInt(key, -1) == c.value() && Settings::GetInt(key, -2) == c.value(),
                   std::string(key) + " is stored as the value in play");
    const Row* r = Last(in, key);
    if (!r) return;
    const bool taken = r->type == 0 && r->i >= min && r->i <= max;
    if (taken) return;
    const std::string backup = UnreadableSave::BackupKey(key, 1);
    FUZZ_CHECK(Settings::HasKey(backup), std::string(key) + ": a value the game could not take is kept aside");
    if (r->type == 2) FUZZ_CHECK(Settings::GetString(backup) == r->s, std::string(key) + ": a kept text is unchanged");
}

Text* MakeText(Scene& scene, GameObject& parent, const std::string& name) {
    return scene.CreateObject(name, &parent.transform())->AddComponent<Text>();
}

}  // namespace

BLOCKWILD_FUZZ_TARGET(stored_values) {
    fuzz::QuietLog();
    const Input in = Read(data, size);
    ScopedSettings settings;
    Random::InitState(1);
    (void)UnreadableSave::TakeNotice();
    Serial::inv_count = 0;
    DeviceClock::SetFixed(in.clock);
    for (const Row& r : in.rows) Store(r);

    {
        // The world scene's start: the generator reads the world size and the seeds.
        PersistWorld w(true);
        const WorldGenerator& g = *w.generator;
        FUZZ_CHECK(g.count_start_chunk >= 0 && g.count_start_chunk <= 5, "the loading radius stays in 0..5");
        // Terrain heights and block bands are the noise scaled and truncated to ints: whatever
        // the stored seeds, every sample must be a finite number.
        const TerrainGenerator& terrain = *g.terrainGenerator;
        for (float x : {-65535.0f, -17.0f, 0.0f, 5.5f, 4096.0f})
            for (float z : {-3.0f, 0.0f, 77.25f, 65535.0f}) {
                FUZZ_CHECK(std::isfinite(terrain.terrainNoise.noise.Noise(x, z)) &&
                               std::isfinite(terrain.islandNoise.noise.Noise(x, z)),
                           "the 2D terrain noise is finite whatever the seeds");
                FUZZ_CHECK(std::isfinite(terrain.caveNoise3D.noise.Noise(x, 60.0f, z)) &&
                               std::isfinite(terrain.terrainNoise3D.noise.Noise(x, 20.0f, z)),
                           "the 3D terrain noise is finite whatever the seed");
            }
    }

    // The bag and its energy start as the game scene starts them, then the game is paused and
    // resumed (the clock stamps are written and read back).
    TestEngine t;
    AdvertsSystem* adverts = t.engine().AddSystem(std::make_unique<AdvertsSystem>());
    adverts->settings().presentation = AdPresentation::Instant;
    Scene& scene = t.scene();
    GameObject* g = scene.CreateObject("Bag");
    EnergyScript* energy = g->AddComponent<EnergyScript>();
    energy->text_enrgy = MakeText(scene, *g, "Energy Text");
    Bag* bag = g->AddComponent<Bag>();
    bag->es = energy;
    bag->advertsKey = std::string(48, 'a');
    bag->text_balls = MakeText(scene, *g, "Balls Text");
    bag->coins_in_shop = MakeText(scene, *g, "Coins Text");
    bag->text_egs = MakeText(scene, *g, "Eggs Text");
    bag->gift_text = MakeText(scene, *g, "Gift Text");
    bag->text_stats = MakeText(scene, *g, "Stats Text");
    GameObject* rate = scene.CreateObject("Rate Panel", &g->transform());
    rate->SetActive(false);
    bag->panel_RateApp = rate;
    // The pause panel's view distance, which the manager reads when it wakes, as the scene builds it.
    scene.BeginBuild();
    Camera* camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
    GameObject* gui = scene.CreateObject("GUI");
    GUIManager* manager = gui->AddComponent<GUIManager>();
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    (void)PausePanel::Build(*canvas, *manager);
    manager->player_cam = camera;
    scene.EndBuild();
    t.Step();

    FUZZ_CHECK(camera->farClipPlane >= PausePanel::kMinViewDistance &&
                   camera->farClipPlane <= PausePanel::kMaxViewDistance,
               "the view distance is one the slider offers");
    FUZZ_CHECK(Settings::GetInt("PlayerFar") > 0, "a usable view distance is stored");

    CheckCounter(in, bag->egs, "Egs", 0, Counter::kMaxCount);
    CheckCounter(in, bag->count_balls, "Balls", 0, Counter::kMaxCount);
    CheckCounter(in, bag->coins, "Coins", 0, Counter::kMaxCount);
    CheckCounter(in, bag->gift_count, "Gift", 0, Counter::kMaxCount);
    FUZZ_CHECK(bag->stats_all.value() >= 0 && bag->stats_all.value() <= Counter::kMaxCount, "Stats stays in range");
    FUZZ_CHECK(energy->count_of_energy >= 0 && energy->count_of_energy <= EnergyScript::kMaxEnergy,
               "energy stays in 0..5");

    t.engine().ApplicationPause(true);
    DeviceClock::SetFixed(ClockReading{in.clock.day, in.clock.hour, (in.clock.minute + 37) % 60});
    t.engine().ApplicationPause(false);
    t.Step();
    FUZZ_CHECK(energy->count_of_energy >= 0 && energy->count_of_energy <= EnergyScript::kMaxEnergy,
               "energy stays in 0..5 after a pause");
    DeviceClock::UseSystemClock();
    return 0;
}
