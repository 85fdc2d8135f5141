// AudioBench.cpp -- mixing a full voice budget per 10 ms block, and synthesising every clip.
// Goals: BM_Mix32Voices under 0.2 ms a block (2 % of one core); BM_SynthesiseSoundBank under 100 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "audio/SoundBank.h"
#include "platform/audio/AudioSpatial.h"
#include "platform/audio/Mixer.h"

namespace {

constexpr int kBlock = AudioClip::kSampleRate / 100;   // 10 ms

// 32 one-shots of the game's own clips at once, with the music cross-fading under them; a voice
// that ends is restarted at once, so every block mixes the whole budget.
void BM_Mix32Voices(benchmark::State& state) {
    const SoundBank& bank = SoundBank::Get();
    Mixer mixer(32);
    mixer.SetMusic(&bank.clip(Sfx::MusicWorld));
    std::vector<float> out(2 * kBlock);
    mixer.Mix(out.data(), kBlock);
    mixer.SetMusic(&bank.clip(Sfx::MusicFight));
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int free = 32 - mixer.activeVoices(); free > 0; --free, ++next) {
            const Sfx s = static_cast<Sfx>(next % static_cast<int>(Sfx::MusicWorld));
            mixer.Play(bank.clip(s), AudioSpatial::Pan(0.5f, static_cast<float>(next % 7) / 3.0f - 1.0f));
        }
        state.ResumeTiming();
        mixer.Mix(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(BM_Mix32Voices)->Unit(benchmark::kMicrosecond);

void BM_SynthesiseSoundBank(benchmark::State& state) {
    for (auto _ : state) {
        SoundBank bank;
        benchmark::DoNotOptimize(&bank);
    }
}
BENCHMARK(BM_SynthesiseSoundBank)->Unit(benchmark::kMillisecond);

}  // namespace
