// PlayerSoundsTest.cpp -- a scripted walk plays the ground's footsteps at the step rhythm; jumps,
// landings and water are heard at their moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/StepCadence.h"
#include "platform/audio/AudioSystem.h"
#include "player/PlayerSounds.h"
#include "tests/motion/MotionWorld.h"

namespace {

struct SoundWorld : MotionWorld {
    AudioSystem* audio = t.engine().AddSystem(std::make_unique<AudioSystem>());

    SoundWorld() {
        // No camera in this scene: the listener stands where the walks happen.
        audio->SetListenerFixed(true);
        audio->SetListener(AudioListenerPose{Vector3(15.0f, 22.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)});
    }

    Character MakePlayer(Vector3 feet) {
        Character c = MakeCharacter(feet, MotionWorld::Player);
        c.object->AddComponent<PlayerSounds>();
        return c;
    }

    std::vector<const PlayedSound*> Played(const std::string& name) const {
        std::vector<const PlayedSound*> out;
        for (const PlayedSound& p : audio->played())
            if (p.clip == name) out.push_back(&p);
        return out;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const PlayedSound& p : audio->played()) out.push_back(p.clip);
        return out;
    }
};

TEST(PlayerSounds, WalkPlaysTheGroundsFootstepsAtTheStepRhythm) {
    // The same solid cube under the catalogue's names: the footsteps follow the name alone.
    struct Case { const char* ground; const char* step; };
    for (const Case c : {Case{"Grass", "step_grass"}, Case{"Stone", "step_stone"}, Case{"Sand", "step_sand"},
                         Case{"Planks", "step_stone"}}) {
        SCOPED_TRACE(c.ground);
        SoundWorld w;
        w.stone.name = c.ground;
        w.Fill(&w.stone, {-3, 20, -3}, {40, 20, 3});
        w.script->Axis(0.1f, "Horizontal", 1.0f).Axis(4.1f, "Horizontal", 0.0f);
        auto player = w.MakePlayer({0.0f, 20.5f, 0.0f});
        w.PhysicsStep(250);

        const float walked = player.position().x;
        ASSERT_GT(walked, 20.0f);
        const auto steps = w.Played(c.step);
        EXPECT_EQ(w.Names(), std::vector<std::string>(steps.size(), c.step)) << "footsteps and nothing else";
        EXPECT_EQ(static_cast<int>(steps.size()), static_cast<int>(walked / StepCadence::kStride));
        // At full speed (6 units a second) a stride of 2 takes 1/3 s; each step falls on a physics
        // step of 0.02 s, so the gaps are 16 or 17 of them.
        for (size_t i = 3; i + 2 < steps.size(); ++i) {
            const double gap = steps[i + 1]->time - steps[i]->time;
            EXPECT_NEAR(gap, 1.0 / 3.0, 0.021) << "between steps " << i << " and " << i + 1;
        }
        EXPECT_GT(steps.front()->time, 0.1 + 0.3) << "the first stride is walked before it sounds";
    }
}

TEST(PlayerSounds, StandingStillIsSilent) {
    SoundWorld w;
    w.Fill(&w.stone, {-3, 20, -3}, {3, 20, 3});
    w.MakePlayer({0.0f, 20.5f, 0.0f});
    w.PhysicsStep(200);
    EXPECT_TRUE(w.audio->played().empty());
}

TEST(PlayerSounds, JumpThenLandingThenTheStrideStartsAgain) {
    SoundWorld w;
    w.Fill(&w.stone, {-3, 20, -3}, {3, 20, 3});
    w.script->Press(0.5f, "Jump").Release(0.6f, "Jump");
    w.MakePlayer({0.0f, 20.5f, 0.0f});
    w.PhysicsStep(150);
    EXPECT_EQ(w.Names(), (std::vector<std::string>{"jump", "land"}));
    const auto jump = w.Played("jump"), land = w.Played("land");
    EXPECT_NEAR(jump[0]->time, 0.5, 0.03) << "at the take-off";
    EXPECT_GT(land[0]->time - jump[0]->time, 0.3) << "at the touch-down";
}

TEST(PlayerSounds, WadingIntoWaterSplashesThenSwimStrokes) {
    SoundWorld w;
    w.Fill(&w.stone, {-3, 19, -3}, {40, 19, 3});
    w.Fill(&w.stone, {-3, 20, -3}, {4, 20, 3});
    w.Fill(&w.water, {5, 20, -3}, {40, 21, 3});   // a pool two deep, beyond x = 4.5
    w.script->Axis(0.1f, "Horizontal", 1.0f);
    w.MakePlayer({0.0f, 20.5f, 0.0f});
    w.PhysicsStep(300);
    const std::vector<std::string> names = w.Names();
    const auto splash = std::find(names.begin(), names.end(), "splash");
    ASSERT_NE(splash, names.end());
    EXPECT_EQ(std::count(names.begin(), names.end(), "splash"), 1);
    EXPECT_TRUE(std::all_of(names.begin(), splash, [](const std::string& n) { return n == "step_stone"; }));
    EXPECT_GE(std::count(splash, names.end(), "step_water"), 1) << "strokes while swimming";
    EXPECT_EQ(std::count(splash, names.end(), "step_stone"), 0);
}

}  // namespace
