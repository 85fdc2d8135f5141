// AudioDevice.h -- SDL's audio output pulling the mixer on SDL's audio thread.
#pragma once

#include <cstdint>
#include <string>

class AudioSystem;

// Float stereo at AudioClip::kSampleRate in 10 ms blocks; SDL converts when the hardware wants
// another format. With no device (a virtual display, CI, no sound server) Open logs why and
// answers false: the game runs on in silence, its sounds still recorded. Close before the audio
// system goes (the destructor does).
class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool Open(AudioSystem& audio);
    void Close();
    bool isOpen() const { return device_ != 0; }
    const std::string& error() const { return error_; }

private:
    uint32_t device_ = 0;
    bool sdl_audio_ = false;
    AudioSystem* audio_ = nullptr;
    std::string error_;
};
