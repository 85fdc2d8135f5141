// AudioDevice.cpp -- opening SDL's default output and feeding it from the mixer.
#include "platform/desktop/AudioDevice.h"

#include <SDL.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/services/Debug.h"

namespace {

// SDL's audio thread: `stream` is `length` bytes of interleaved float stereo.
void Pull(void* user, Uint8* stream, int length) {
    auto* mixer = static_cast<Mixer*>(user);
    mixer->Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open(AudioSystem& audio) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        Debug::LogWarning("no audio device (" + error_ + "); the game plays in silence");
        return false;
    }
    sdl_audio_ = true;
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;   // about 10 ms
    want.callback = Pull;
    want.userdata = &audio.mixer();
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error_ = SDL_GetError();
        Debug::LogWarning("no audio device (" + error_ + "); the game plays in silence");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdl_audio_ = false;
        return false;
    }
    audio_ = &audio;
    audio.SetOutputAttached(true);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::Close() {
    if (device_ != 0) {
        // Returns once the callback has finished: the mixer is no longer touched after this.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (audio_ && AudioSystem::Current() == audio_) audio_->SetOutputAttached(false);
    audio_ = nullptr;
    if (sdl_audio_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdl_audio_ = false;
    }
}
