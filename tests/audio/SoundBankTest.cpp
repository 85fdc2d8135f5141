// SoundBankTest.cpp -- the synthesised clips: all there, in range, and told apart by ear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/SoundBank.h"

namespace {

// Crossings of zero per second: a rough pitch and brightness measure.
double CrossingRate(const AudioClip& c) {
    int crossings = 0;
    // Zero counts as positive, so 0.5, 0, 0.5 has no crossing while -0.5, 0, -0.5 has two.
    // Starting at 1 leaves an empty clip with none.
    for (size_t i = 1; i < c.samples.size(); ++i)
        if ((c.samples[i - 1] < 0.0f) != (c.samples[i] < 0.0f)) ++crossings;
    // A pure tone crosses zero twice per cycle, so 440 Hz measures about 880.
    return crossings / c.seconds();
}

TEST(SoundBank, EveryClipIsNamedAudibleAndWithinFullScale) {
    const SoundBank& bank = SoundBank::Get();
    for (int i = 0; i < kSfxCount; ++i) {
        const AudioClip& c = bank.clip(static_cast<Sfx>(i));
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.name, std::string(SfxName(static_cast<Sfx>(i))));
        ASSERT_FALSE(c.empty());
        float peak = 0.0f;
        for (float s : c.samples) {
            // This has to come before the peak: std::max(peak, NaN) returns peak, so a NaN sample
            // would otherwise go unnoticed.
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 0.9f) << "headroom for voices that overlap";
        const bool music = i == static_cast<int>(Sfx::MusicWorld) || i == static_cast<int>(Sfx::MusicFight);
        if (!music) EXPECT_LT(c.seconds(), 2.0f) << "a one-shot is short";
        else EXPECT_GT(c.seconds(), 5.0f);
    }
}

TEST(SoundBank, TheNineCriesDifferInLengthOrPitch) {
    const SoundBank& bank = SoundBank::Get();
    for (int a = 0; a < kCrySpecies; ++a)
        for (int b = a + 1; b < kCrySpecies; ++b) {
            const AudioClip& x = bank.clip(CryOf(a));
            const AudioClip& y = bank.clip(CryOf(b));
            const double length = std::fabs(x.seconds() - y.seconds()) / std::max(x.seconds(), y.seconds());
            // Both differences are fractions of the larger value, so the order of the pair does
            // not matter. Cries of 0.5 s and 0.4 s differ by 0.1 / 0.5 = 0.2 and pass on length
            // alone, whatever their pitch.
            const double pitch = std::fabs(CrossingRate(x) - CrossingRate(y)) / std::max(CrossingRate(x), CrossingRate(y));
            EXPECT_TRUE(length > 0.1 || pitch > 0.15) << x.name << " and " << y.name << " sound alike";
        }
}

TEST(SoundBank, MusicLoopsJoinWithoutAClick) {
    const SoundBank& bank = SoundBank::Get();
    for (Sfx loop : {Sfx::MusicWorld, Sfx::MusicFight}) {
        const AudioClip& c = bank.clip(loop);
        // The step from the last sample back to the first is no larger than the loop's own steps.
        float largest = 0.0f;
        for (size_t i = 1; i < c.samples.size(); ++i) largest = std::max(largest, std::fabs(c.samples[i] - c.samples[i - 1]));
        EXPECT_LE(std::fabs(c.samples.front() - c.samples.back()), largest) << c.name;
    }
    // A silent or constant loop would pass the join check above with steps of zero; needing some
    // crossings rules that out for the fight music.
    EXPECT_GT(CrossingRate(bank.clip(Sfx::MusicFight)), 0.0);
    EXPECT_LT(bank.clip(Sfx::MusicFight).seconds(), bank.clip(Sfx::MusicWorld).seconds()) << "the faster tempo";
}

TEST(SoundBank, SynthesisRepeatsExactly) {
    // A second bank, synthesised apart from the shared one. The samples are compared for exact
    // equality, so synthesis that drew on a clock or an unseeded random source would fail here.
    const SoundBank again;
    for (int i = 0; i < kSfxCount; ++i)
        EXPECT_EQ(again.clip(static_cast<Sfx>(i)).samples, SoundBank::Get().clip(static_cast<Sfx>(i)).samples)
            << SfxName(static_cast<Sfx>(i));
}

}  // namespace
