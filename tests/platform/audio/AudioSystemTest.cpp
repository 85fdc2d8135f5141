// AudioSystemTest.cpp -- the audio service: what it records, where the listener is, what it sends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "tests/support/TestEngine.h"

namespace {

// Every sample has the same value, so the first output sample alone tells the gain that was
// applied.
AudioClip Clip(const char* name, float value = 0.5f, size_t samples = 480) {
    AudioClip c;
    c.name = name;
    c.samples.assign(samples, value);
    return c;
}

// The order of the members matters: the engine must exist before the initialiser of audio adds the
// system to it. The engine takes ownership through the unique_ptr, and audio is a borrowed pointer
// that is good as long as t lives.
struct AudioScene {
    TestEngine t;
    AudioSystem* audio = t.engine().AddSystem(std::make_unique<AudioSystem>());
};

TEST(AudioSystem, RecordsClipTimeGainAndPanFromTheMainCamera) {
    AudioScene s;
    Scene& scene = s.t.scene();
    scene.BeginBuild();
    GameObject* eye = scene.CreateObject("Main Camera");
    // The tag and the camera are both set before EndBuild, so the object is complete when the
    // build closes.
    eye->tag = "MainCamera";
    eye->AddComponent<Camera>();
    scene.EndBuild();
    // Facing +x: the listener's right hand points to -z.
    eye->transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    eye->transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    s.t.Step(5);
    const AudioClip clip = Clip("thud");
    // The expected gain is the volume times the distance law, 0.5 * 2/8 = 0.125. The next call is
    // 100 units away, where the gain is 0, and it must leave neither a record nor a count. That is
    // why two entries and a count of 2 are expected from three calls.
    Audio::PlayAt(clip, Vector3(10.0f, 0.0f, -8.0f), 0.5f);   // 8 units to the right
    Audio::PlayAt(clip, Vector3(10.0f, 0.0f, 100.0f));        // out of hearing
    Audio::PlayUi(clip, 0.3f);
    ASSERT_EQ(s.audio->played().size(), 2u);
    const PlayedSound& world = s.audio->played()[0];
    EXPECT_EQ(world.clip, "thud");
    EXPECT_EQ(world.frame, 5);
    EXPECT_NEAR(world.time, 0.05, 1e-4);
    EXPECT_NEAR(world.gain, 0.5f * 2.0f / 8.0f, 1e-5);
    EXPECT_NEAR(world.pan, 1.0f, 1e-4);
    EXPECT_EQ(world.bus, AudioBus::Effects);
    const PlayedSound& ui = s.audio->played()[1];
    EXPECT_EQ(ui.gain, 0.3f);
    EXPECT_EQ(ui.pan, 0.0f);
    EXPECT_EQ(ui.bus, AudioBus::Interface);
    EXPECT_EQ(s.audio->playedCounts().at("thud"), 2);
}

TEST(AudioSystem, SendsToTheMixerOnlyOnceAnOutputPulls) {
    AudioScene s;
    s.audio->SetListenerFixed(true);
    const AudioClip clip = Clip("tone", 0.5f, 100);
    Audio::PlayUi(clip);
    std::vector<float> out(200);
    s.audio->mixer().Mix(out.data(), 100);
    EXPECT_EQ(out[0], 0.0f) << "no output attached: recorded only";
    // Attaching an output does not bring back the earlier sound. Had it been kept waiting, both
    // would sound together and out[0] would be twice the expected 0.3536. The count still reaches
    // 2, since recording does not depend on an output.
    s.audio->SetOutputAttached(true);
    Audio::PlayUi(clip);
    s.audio->mixer().Mix(out.data(), 100);
    EXPECT_NEAR(out[0], 0.5f * 0.7071068f, 1e-6);
    EXPECT_EQ(s.audio->playedCounts().at("tone"), 2);
}

TEST(AudioSystem, MusicVolumesMuteAndBackground) {
    AudioScene s;
    const AudioClip loop = Clip("loop", 0.5f, 4800);
    Audio::SetMusic(&loop);
    EXPECT_EQ(s.audio->musicName(), "loop");
    Audio::SetMusic(nullptr);
    EXPECT_EQ(s.audio->musicName(), "");
    // Volumes are held to 0..1, so 1.5 reads back as 1 and -2 as 0, while 0.25 passes unchanged.
    Audio::SetMasterVolume(1.5f);
    Audio::SetEffectsVolume(-2.0f);
    Audio::SetMusicVolume(0.25f);
    EXPECT_EQ(Audio::MasterVolume(), 1.0f);
    EXPECT_EQ(Audio::EffectsVolume(), 0.0f);
    EXPECT_EQ(Audio::MusicVolume(), 0.25f);
    Audio::SetMuted(true);
    EXPECT_TRUE(Audio::IsMuted());
    s.t.engine().ApplicationPause(true);
    EXPECT_TRUE(s.audio->suspended());
    s.t.engine().ApplicationPause(false);
    EXPECT_FALSE(s.audio->suspended());
}

TEST(AudioSystem, RecordKeepsTheNewestEntriesAndEveryCount) {
    AudioScene s;
    const AudioClip a = Clip("a"), b = Clip("b");
    // The first loop fills the record exactly, so the ten sounds after it push out the ten oldest
    // entries. The counts are kept apart from the record: "a" still counts kRecordLimit plays
    // although ten of its entries are gone.
    for (size_t i = 0; i < AudioSystem::kRecordLimit; ++i) Audio::PlayUi(a);
    for (int i = 0; i < 10; ++i) Audio::PlayUi(b);
    EXPECT_EQ(s.audio->played().size(), AudioSystem::kRecordLimit);
    EXPECT_EQ(s.audio->played().back().clip, "b");
    EXPECT_EQ(s.audio->playedCounts().at("a"), static_cast<long long>(AudioSystem::kRecordLimit));
    EXPECT_EQ(s.audio->playedCounts().at("b"), 10);
}

// No engine is made here, so the calls find no service. The getters must then answer with the
// defaults, volume 1 and not muted, whatever earlier tests had set.
TEST(AudioSystem, WithoutAServiceEveryCallIsHarmless) {
    const AudioClip clip = Clip("x");
    Audio::PlayAt(clip, Vector3(0.0f, 0.0f, 0.0f));
    Audio::PlayUi(clip);
    Audio::SetMusic(&clip);
    Audio::PlayClick();
    EXPECT_EQ(Audio::MasterVolume(), 1.0f);
    EXPECT_FALSE(Audio::IsMuted());
}

}  // namespace
