// DeviceClock.cpp -- local time from the C library, or from an installed source.
#include "platform/services/DeviceClock.h"

#include <ctime>
#include <utility>

namespace {
DeviceClock::Source g_source;
}  // namespace

ClockReading DeviceClock::SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {};
    return {local.tm_mday, local.tm_hour, local.tm_min};
}

ClockReading DeviceClock::Now() { return g_source ? g_source() : SystemNow(); }

void DeviceClock::SetSource(Source source) { g_source = std::move(source); }

void DeviceClock::SetFixed(ClockReading reading) {
    g_source = [reading] { return reading; };
}
