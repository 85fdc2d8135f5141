// AudioDeviceTest.cpp -- SDL's output pulls the mixer when a driver opens, and its absence is a
// logged fall-back to silence. Nothing here listens to hardware: SDL's "dummy" driver consumes
// the mix on its own thread like a sound card, and a driver name SDL does not know stands for a
// machine with no device.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioSystem.h"
#include "platform/desktop/AudioDevice.h"
#include "tests/platform/services/LogCapture.h"

namespace {

class DriverEnv {
public:
    explicit DriverEnv(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    ~DriverEnv() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(AudioDevice, ADriverThatOpensPullsTheMixOnItsOwnThread) {
    DriverEnv env("dummy");
    AudioSystem audio;
    AudioDevice device;
    ASSERT_TRUE(device.Open(audio)) << device.error();
    EXPECT_TRUE(audio.outputAttached());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.mixer().framesMixed() < 4800 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(audio.mixer().framesMixed(), 4800u) << "a tenth of a second mixed";
    device.Close();
    EXPECT_FALSE(audio.outputAttached());
    const uint64_t after = audio.mixer().framesMixed();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(audio.mixer().framesMixed(), after) << "closed: the mixer is no longer pulled";
}

TEST(AudioDevice, NoDeviceIsALoggedFallBackToSilence) {
    DriverEnv env("no-such-driver");
    LogCapture log;
    AudioSystem audio;
    AudioDevice device;
    EXPECT_FALSE(device.Open(audio));
    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(audio.outputAttached());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, LogLevel::Warning);
    EXPECT_NE(log.lines[0].second.find("the game plays in silence"), std::string::npos) << log.lines[0].second;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing left open";
}

}  // namespace
