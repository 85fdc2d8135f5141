// DeviceClock.h -- the device's local time of day as the game reads it, with a test hook.
#pragma once

#include <functional>

// Local wall-clock reading: day of the month 1-31, hour 0-23, minute 0-59.
struct ClockReading {
    int day = 1;
    int hour = 0;
    int minute = 0;
    bool operator==(const ClockReading&) const = default;
};

class DeviceClock {
public:
    using Source = std::function<ClockReading()>;

    static ClockReading Now();
    static int Day() { return Now().day; }
    static int Hour() { return Now().hour; }
    static int Minute() { return Now().minute; }

    // Reads come from `source` from now on; an empty source goes back to the system clock.
    static void SetSource(Source source);
    // Every read answers `reading` until changed (tests).
    static void SetFixed(ClockReading reading);
    static void UseSystemClock() { SetSource(nullptr); }

    // The system's local time now.
    static ClockReading SystemNow();
};
