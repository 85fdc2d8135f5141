// CatchSoundsTest.cpp -- a catch is heard as throw, hit and the outcome sting, in that order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "tests/scenes/WildFixture.h"

namespace {

class CatchSounds : public ::testing::Test {
protected:
    void Meet(bool evolved) {
        audio = w.t.engine().AddSystem(std::make_unique<AudioSystem>());
        animal = w.Put("Bat", Vector3(0, WildFixture::kGround, 4), evolved);
        w.Step();
        animal->motor->moveSpeed = 0.0f;
        w.Step(3);
        w.Action();
        ASSERT_TRUE(w.StepUntil([&] { return w.RigOf(animal)->enabled(); }, 400));
    }
    // A throw straight ahead, then the frames until the ball is put away (a hit) or gone.
    void ThrowAndWait() {
        w.Swipe(Vector2(640, 100), Vector2(640, 316));
        BallCatching* ball = w.BallOf(animal);
        w.StepUntil([&] { return !ball->gameObject().activeSelf(); }, 400);
    }
    // The catching sounds in the order they were asked for.
    std::vector<std::string> CatchingSounds() const {
        static const std::set<std::string> kCatching = {"ball_throw", "ball_hit", "catch_success", "catch_failure"};
        std::vector<std::string> out;
        for (const PlayedSound& p : audio->played())
            if (kCatching.count(p.clip)) out.push_back(p.clip);
        return out;
    }

    WildFixture w{21};
    AudioSystem* audio = nullptr;
    AnimalAI* animal = nullptr;
};

TEST_F(CatchSounds, ASureCatchPlaysThrowHitThenSuccessOnceCaught) {
    Meet(false);
    EXPECT_EQ(audio->playedCounts().count("cry_Bat"), 1u) << "the creature cried on meeting the player";
    audio->ClearRecord();
    const Ref<AnimalAI> target = animal;
    ThrowAndWait();
    EXPECT_EQ(CatchingSounds(), (std::vector<std::string>{"ball_throw", "ball_hit"})) << "caught, still shrinking";
    ASSERT_TRUE(w.StepUntil([&] { return !target; }, 500));
    EXPECT_EQ(CatchingSounds(), (std::vector<std::string>{"ball_throw", "ball_hit", "catch_success"}));
    const PlayedSound* hit = nullptr;
    for (const PlayedSound& p : audio->played())
        if (p.clip == "ball_hit") hit = &p;
    ASSERT_TRUE(hit);
    EXPECT_GT(hit->gain, 0.0f);
    EXPECT_LT(hit->gain, 1.0f) << "heard from the catch camera, a few units off";
}

TEST_F(CatchSounds, ABrokenFreeCatchPlaysThrowHitThenFailure) {
    // An evolved creature on the first catch is caught at one hit in two; with this seed the
    // first roll breaks free.
    Meet(true);
    audio->ClearRecord();
    ThrowAndWait();
    ASSERT_FALSE(animal->caughtStarted());
    EXPECT_EQ(CatchingSounds(), (std::vector<std::string>{"ball_throw", "ball_hit", "catch_failure"}));
    w.Step(100);
    EXPECT_EQ(CatchingSounds().size(), 3u) << "nothing more without another throw";
}

}  // namespace
