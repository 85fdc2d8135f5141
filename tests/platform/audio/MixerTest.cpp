// MixerTest.cpp -- what the mixer sums: gains and pans, the voice budget, volumes, music.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

namespace {

// A constant level turns each expected sum into level * gain * frames played, so a sum shows how
// many samples of a voice were heard.
AudioClip Constant(const char* name, float value, size_t samples) {
    AudioClip c;
    c.name = name;
    c.samples.assign(samples, value);
    return c;
}

// Doubles, so that adding up thousands of float samples does not blur the small tolerances used
// below.
struct Sums {
    double left = 0.0;
    double right = 0.0;
};

// Mixes one block and adds up each channel of the interleaved left/right output. The call moves
// the mixer on by that many frames, so repeated calls hear successive parts of the same voices. It
// is a single Mix call, which matters where a volume change is spread over one block.
Sums MixSums(Mixer& m, int frames) {
    std::vector<float> out(2 * static_cast<size_t>(frames));
    m.Mix(out.data(), frames);
    Sums s;
    for (int i = 0; i < frames; ++i) {
        s.left += out[2 * i];
        s.right += out[2 * i + 1];
    }
    return s;
}

TEST(Mixer, ClipAtGainAndPanSumsToTheEqualPowerShares) {
    // A seeded random clip, so that the sum is not a shape the mixer could fake.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> dist(-0.5f, 0.5f);
    AudioClip clip;
    clip.name = "noise";
    for (int i = 0; i < 1000; ++i) clip.samples.push_back(dist(rng));
    // The sum is taken from the very samples that are played, so the test does not depend on which
    // values the library's distribution draws from the seed.
    const double clip_sum = std::accumulate(clip.samples.begin(), clip.samples.end(), 0.0);

    struct Case { float gain, pan, master, effects; };
    // Gain and both volumes multiply: the fourth case gives 0.6 * 0.5 * 0.8 = 0.24, and pan 0.5 is
    // an angle of 67.5 degrees, so the left share is 0.24 * 0.383 and the right 0.24 * 0.924. The
    // volumes are set before the first block, so no ramp disturbs the sum.
    for (const Case c : {Case{1.0f, 0.0f, 1.0f, 1.0f}, Case{0.5f, -1.0f, 1.0f, 1.0f}, Case{0.8f, 1.0f, 1.0f, 1.0f},
                         Case{0.6f, 0.5f, 0.5f, 0.8f}, Case{0.3f, -0.25f, 1.0f, 0.5f}}) {
        Mixer m;
        m.SetMasterVolume(c.master);
        m.SetEffectsVolume(c.effects);
        ASSERT_TRUE(m.Play(clip, AudioSpatial::Pan(c.gain, c.pan)));
        const Sums s = MixSums(m, 1200);   // longer than the clip: it ends inside the block
        const double a = (c.pan + 1.0) * M_PI / 4.0;
        const double scale = c.gain * c.master * c.effects;
        EXPECT_NEAR(s.left, clip_sum * scale * std::cos(a), 1e-3) << "pan " << c.pan;
        EXPECT_NEAR(s.right, clip_sum * scale * std::sin(a), 1e-3) << "pan " << c.pan;
        EXPECT_EQ(m.activeVoices(), 0) << "the clip has ended";
    }
}

TEST(Mixer, VoicesOverlapAndSpanBlocks) {
    Mixer m;
    const AudioClip a = Constant("a", 0.25f, 700);
    const AudioClip b = Constant("b", 0.125f, 300);
    // Each voice has a channel to itself, so its length can be read separately: b ends inside the
    // first block after 300 samples, while a plays 480 there and must continue at sample 480 in
    // the next.
    m.Play(a, StereoGain{1.0f, 0.0f});
    m.Play(b, StereoGain{0.0f, 1.0f});
    const Sums first = MixSums(m, 480);
    EXPECT_NEAR(first.left, 0.25 * 480, 1e-3);
    EXPECT_NEAR(first.right, 0.125 * 300, 1e-3);
    const Sums second = MixSums(m, 480);
    EXPECT_NEAR(second.left, 0.25 * 220, 1e-3) << "the rest of the 700 samples";
    EXPECT_NEAR(second.right, 0.0, 1e-9);
}

TEST(Mixer, FullBudgetStealsTheQuietestAndOfEquallyQuietTheOldest) {
    // The clips outlast the whole test, so a voice can only go by being stolen, and their low
    // levels keep the sums well below the output limit.
    const AudioClip clip = Constant("c", 0.01f, 48000);
    const AudioClip marker = Constant("marker", 0.02f, 48000);   // told apart by its level
    // Four voices: three loud ones started in order, then a quiet one, newest of all.
    Mixer m(4);
    m.Play(clip, StereoGain{0.9f, 0.9f});
    m.Play(clip, StereoGain{0.8f, 0.8f});
    m.Play(clip, StereoGain{0.9f, 0.9f});
    m.Play(clip, StereoGain{0.1f, 0.1f});
    m.Play(marker, StereoGain{0.5f, 0.0f});   // takes the quiet voice though it is the newest
    Sums s = MixSums(m, 100);
    // The left sum is 2.6 + 1.0 = 3.6. Had the oldest voice been taken instead of the quietest, it
    // would be 2.8. The stolen voice stops at once and adds nothing to this block.
    EXPECT_NEAR(s.left, 0.01 * 100 * (0.9 + 0.8 + 0.9) + 0.02 * 100 * 0.5, 1e-4);
    EXPECT_NEAR(s.right, 0.01 * 100 * (0.9 + 0.8 + 0.9), 1e-4);

    // Equal loudness everywhere: the oldest goes first, then the next oldest.
    Mixer e(3);
    e.Play(clip, StereoGain{0.4f, 0.0f});   // oldest
    e.Play(clip, StereoGain{0.4f, 0.0f});
    e.Play(clip, StereoGain{0.4f, 0.0f});
    e.Play(marker, StereoGain{0.4f, 0.0f});   // steals the first
    MixSums(e, 1);
    EXPECT_EQ(e.activeVoices(), 3);
    // Now the louder right-hand newcomer steals one of the two remaining old voices, never the
    // marker of equal loudness that is younger.
    e.Play(clip, StereoGain{0.0f, 0.9f});
    s = MixSums(e, 100);
    EXPECT_NEAR(s.left, (0.01 + 0.02) * 100 * 0.4, 1e-4) << "the marker and the youngest old voice remain";
    EXPECT_NEAR(s.right, 0.01 * 100 * 0.9, 1e-4);
}

TEST(Mixer, VolumesAtZeroGiveSilence) {
    const AudioClip clip = Constant("c", 0.5f, 4800);
    const AudioClip loop = Constant("loop", 0.5f, 4800);
    struct Case { float master, effects, music; };
    for (const Case c : {Case{0.0f, 1.0f, 1.0f}, Case{1.0f, 0.0f, 0.0f}}) {
        Mixer m;
        m.SetMasterVolume(c.master);
        m.SetEffectsVolume(c.effects);
        m.SetMusicVolume(c.music);
        m.Play(clip, StereoGain{1.0f, 1.0f});
        m.SetMusic(&loop);
        // Filled with ones, so the test also shows that Mix writes over the buffer, even when
        // there is nothing to hear. The check is for exact zeros from the first sample, so volumes
        // set before any mixing must apply at once and not ramp down from full.
        std::vector<float> out(2 * 960, 1.0f);
        for (int block = 0; block < 3; ++block) {
            m.Mix(out.data(), 960);
            for (float s : out) ASSERT_EQ(s, 0.0f) << "master " << c.master << " effects " << c.effects;
        }
    }
    // Music alone at 0 silences the loop but not the effects.
    Mixer m;
    m.SetMusicVolume(0.0f);
    m.SetMusic(&loop);
    m.Play(clip, StereoGain{0.5f, 0.0f});
    const Sums s = MixSums(m, 100);
    EXPECT_NEAR(s.left, 0.25 * 100, 1e-4);
    EXPECT_NEAR(s.right, 0.0, 1e-9);
}

TEST(Mixer, VolumeChangeRampsOverOneBlockThenHolds) {
    const AudioClip clip = Constant("c", 0.5f, 48000);
    Mixer m;
    m.Play(clip, StereoGain{1.0f, 1.0f});
    // This block settles the volume at 1. Without it the new volume would apply straight away, as
    // for a fresh mixer, and there would be no ramp to see.
    MixSums(m, 100);
    m.SetMasterVolume(0.0f);
    std::vector<float> out(2 * 100);
    m.Mix(out.data(), 100);
    EXPECT_NEAR(out[0], 0.5f, 1e-6) << "starts where the last block ended";
    // Index 198 is the left sample of the last frame, 99. An even ramp over 100 frames leaves
    // about 0.5 / 100 = 0.005 there, and the following block must be exactly silent.
    EXPECT_LT(out[198], 0.01f) << "and ends near the new volume";
    EXPECT_GT(out[0], out[100]);
    const Sums after = MixSums(m, 100);
    EXPECT_EQ(after.left, 0.0);
}

TEST(Mixer, MutedPausedAndSuspended) {
    const AudioClip world = Constant("world", 0.25f, 200);
    const AudioClip ui = Constant("ui", 0.125f, 200);
    Mixer m;
    m.Play(world, StereoGain{1.0f, 0.0f}, AudioBus::Effects);
    m.Play(ui, StereoGain{0.0f, 1.0f}, AudioBus::Interface);
    m.SetPaused(true);
    // Pausing stops the effects voice without using up its samples, while the interface voice
    // plays 100 of its 200. The next block of 300 frames therefore hears all 200 of the first and
    // the last 100 of the second, and both have ended before the next part starts.
    Sums s = MixSums(m, 100);
    EXPECT_EQ(s.left, 0.0) << "the world's sounds hold while paused";
    EXPECT_NEAR(s.right, 0.125 * 100, 1e-4) << "the interface's go on";
    m.SetPaused(false);
    s = MixSums(m, 300);
    EXPECT_NEAR(s.left, 0.25 * 200, 1e-4) << "and resume from where they held";
    EXPECT_NEAR(s.right, 0.125 * 100, 1e-4);

    m.Play(world, StereoGain{1.0f, 0.0f});
    m.SetSuspended(true);
    EXPECT_EQ(MixSums(m, 150).left, 0.0);
    m.SetSuspended(false);
    EXPECT_NEAR(MixSums(m, 300).left, 0.25 * 200, 1e-4) << "a suspension loses nothing";

    m.Play(world, StereoGain{1.0f, 0.0f});
    // Unlike a suspension, muting lets time pass: 150 of the 200 samples go by unheard, so 50
    // remain afterwards.
    m.SetMuted(true);
    EXPECT_EQ(MixSums(m, 150).left, 0.0);
    m.SetMuted(false);
    EXPECT_NEAR(MixSums(m, 300).left, 0.25 * 50, 1e-4) << "muted voices kept running";
}

TEST(Mixer, MusicLoopsAndCrossFades) {
    const AudioClip calm = Constant("calm", 0.5f, 1000);
    const AudioClip fight = Constant("fight", -0.5f, 1000);
    // The fade's length in frames, cut to a whole number. The blocks below are measured by it, so
    // the test follows if the constant changes.
    const int fade = static_cast<int>(Mixer::kCrossFadeSeconds * AudioClip::kSampleRate);
    Mixer m;
    m.SetMusic(&calm);
    std::vector<float> out(2 * static_cast<size_t>(fade));
    m.Mix(out.data(), fade);
    // Index 2 is the left sample of the second frame, which is already two fade steps up. The
    // factor 0.7071 is the centre share, as music goes equally to both sides.
    EXPECT_NEAR(out[2], 0.5f * 0.7071068f / fade * 2, 1e-6) << "fades in from silence";
    EXPECT_NEAR(out[2 * (fade - 1)], 0.5f * 0.7071068f, 1e-4) << "and is full after the fade";
    const Sums looped = MixSums(m, 5000);   // five times the loop's length
    EXPECT_NEAR(looped.left, 0.5 * 0.7071068 * 5000, 1e-2) << "the loop repeats without a gap";
    EXPECT_EQ(m.musicPlaying(), &calm);

    // The two loops are exact opposites, so equal weights cancel to 0 at the middle of the fade.
    // Any imbalance between them would show up as a remainder.
    m.SetMusic(&fight);
    m.Mix(out.data(), fade / 2);
    EXPECT_NEAR(out[2 * (fade / 2 - 1)], 0.0f, 1e-3) << "half-way both sound, equal and opposite";
    m.Mix(out.data(), fade);
    EXPECT_NEAR(out[2 * (fade - 1)], -0.5f * 0.7071068f, 1e-4) << "then only the new loop";
    EXPECT_EQ(m.musicPlaying(), &fight);

    // A null clip fades the music out instead of cutting it. Only once the fade is over must the
    // output be exactly 0 and the playing clip null.
    m.SetMusic(nullptr);
    m.Mix(out.data(), fade);
    m.Mix(out.data(), 100);   // the fade's last steps, rounding aside
    EXPECT_EQ(MixSums(m, 100).left, 0.0);
    EXPECT_EQ(m.musicPlaying(), nullptr);
}

TEST(Mixer, ChangingBackMidFadeTurnsTheOldLoopRoundWithoutAJump) {
    const AudioClip calm = Constant("calm", 0.5f, 1000);
    const AudioClip fight = Constant("fight", 0.25f, 1000);
    const int fade = static_cast<int>(Mixer::kCrossFadeSeconds * AudioClip::kSampleRate);
    Mixer m;
    m.SetMusic(&calm);
    std::vector<float> out(2 * static_cast<size_t>(fade + 10));
    // Ten frames beyond the fade make sure that calm has reached full level before the change,
    // whatever the rounding of the steps.
    m.Mix(out.data(), fade + 10);
    m.SetMusic(&fight);
    m.Mix(out.data(), fade / 4);   // calm at 3/4, fight at 1/4
    // The level here is (0.5 * 3/4 + 0.25 * 1/4) * 0.7071 = 0.309. Both loops must go on from
    // these weights: starting calm again from silence, or dropping fight at once, would make the
    // next sample jump by far more than the tolerance.
    const float before = out[2 * (fade / 4 - 1)];
    m.SetMusic(&calm);
    m.Mix(out.data(), 1);
    EXPECT_NEAR(out[0], before, 1e-4) << "no step when the calm loop comes back";
    m.Mix(out.data(), fade);
    EXPECT_NEAR(out[2 * (fade - 1)], 0.5f * 0.7071068f, 1e-4) << "only the calm loop, at full";
    EXPECT_EQ(m.musicPlaying(), &calm);
}

TEST(Mixer, OutputIsClampedToFullScale) {
    const AudioClip loud = Constant("loud", 1.0f, 100);
    Mixer m;
    // Four voices at full level add up to 4.0 on each side, and the output must stop at 1.0. The
    // clip is as long as the block, so every sample is at the limit.
    for (int i = 0; i < 4; ++i) m.Play(loud, StereoGain{1.0f, 1.0f});
    std::vector<float> out(200);
    m.Mix(out.data(), 100);
    for (float s : out) EXPECT_EQ(s, 1.0f);
}

}  // namespace
