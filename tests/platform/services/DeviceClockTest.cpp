// DeviceClockTest.cpp -- the clock answers the installed source, or the system's local time.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/services/DeviceClock.h"

namespace {

class DeviceClockTest : public testing::Test {
protected:
    void TearDown() override { DeviceClock::UseSystemClock(); }
};

TEST_F(DeviceClockTest, FixedReadingIsAnsweredByEveryPart) {
    DeviceClock::SetFixed({17, 10, 33});
    EXPECT_EQ(DeviceClock::Day(), 17);
    EXPECT_EQ(DeviceClock::Hour(), 10);
    EXPECT_EQ(DeviceClock::Minute(), 33);
}

TEST_F(DeviceClockTest, SourceIsAskedOnEveryRead) {
    int minute = 20;
    DeviceClock::SetSource([&minute] { return ClockReading{3, 10, minute}; });
    EXPECT_EQ(DeviceClock::Minute(), 20);
    minute = 33;
    EXPECT_EQ(DeviceClock::Minute(), 33);
}

TEST_F(DeviceClockTest, SystemClockGivesLocalTimeInRange) {
    DeviceClock::SetFixed({1, 2, 3});
    DeviceClock::UseSystemClock();
    const ClockReading r = DeviceClock::Now();
    EXPECT_GE(r.day, 1);
    EXPECT_LE(r.day, 31);
    EXPECT_GE(r.hour, 0);
    EXPECT_LE(r.hour, 23);
    EXPECT_GE(r.minute, 0);
    EXPECT_LE(r.minute, 59);
    // The same reading as the C library's local time (read twice around it, in case a minute
    // turns over between the calls).
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const ClockReading again = DeviceClock::SystemNow();
    const bool matches_one = (r == ClockReading{local.tm_mday, local.tm_hour, local.tm_min}) ||
                             (again == ClockReading{local.tm_mday, local.tm_hour, local.tm_min});
    EXPECT_TRUE(matches_one);
}

}  // namespace
