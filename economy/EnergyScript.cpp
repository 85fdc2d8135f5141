// EnergyScript.cpp -- energy changes, the regeneration routine and the clock catch-up.
#include "economy/EnergyScript.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Time.h"
#include "platform/services/DeviceClock.h"
#include "platform/store/Settings.h"
#include "platform/ui/Text.h"

// Keeps the energy count moving by two means: a coroutine that adds a point after each full wait
// while the game runs, and a clock comparison that credits the time spent paused or closed. A
// pause saves the elapsed part of the wait and stamps the hour and minute; the resume reads the
// stamps, credits the gap and restarts the coroutine for the remainder. Changes pass through
// SetEnergy, which keeps the public count equal to the stored counter.
void EnergyScript::OnApplicationPause(bool paused) {
    if (paused)
        Paused();
    else
        Resumed();
}

void EnergyScript::OnApplicationQuit() { StoreStamps(); }

void EnergyScript::InitialiseEnergy() {
    // Without a saved count and hour there is no gap to measure, so energy starts full and no
    // regeneration is needed.
    if (!Settings::HasKey("Energy") || !Settings::HasKey("Hour")) {
        SetEnergy(kMaxEnergy);
        Text_energy();
        return;
    }
    energy_.Load();
    const ClockReading now = DeviceClock::Now();
    SetEnergy(CatchUp(energy_.value(), Settings::GetInt("Hour"), Settings::GetInt("Minute"), now.hour, now.minute));
    Text_energy();
    KeepRegenerating();
}

// A step that would leave the range is dropped, not clamped: at 1, a change of -2 leaves 1.
void EnergyScript::Inc_Dec_Energy(int i) {
    const int next = count_of_energy + i;
    if (next >= 0 && next <= kMaxEnergy) SetEnergy(next);
    else energy_.Store();
    Text_energy();
    KeepRegenerating();
}

void EnergyScript::SetAll_Energy() {
    StopRegenerating();
    waited_ = 0.0;
    SetEnergy(kMaxEnergy);
    Text_energy();
}

void EnergyScript::Text_energy() {
    if (text_enrgy) text_enrgy->text = std::to_string(count_of_energy);
}

void EnergyScript::Paused() {
    if (paused_) return;
    paused_ = true;
    // Must precede the stop, which clears the handle tested here. It adds up because one point may
    // span several pauses: 100 s, then 20 s more, leaves 40 of the 160.
    if (regeneration_.running()) waited_ += Time::realtimeAsDouble() - wait_started_;
    StopRegenerating();
    StoreStamps();
}

void EnergyScript::Resumed() {
    if (!paused_) return;
    paused_ = false;
    if (Settings::HasKey("Minute")) {
        const ClockReading now = DeviceClock::Now();
        const int before = count_of_energy;
        SetEnergy(CatchUp(count_of_energy, Settings::GetInt("Hour"), Settings::GetInt("Minute"), now.hour, now.minute));
        // A gap that gave a point starts the next one afresh.
        if (count_of_energy != before) waited_ = 0.0;
    }
    Text_energy();
    KeepRegenerating();
}

// From 2 energy at 10:05 to 10:14, 9 minutes divide to 2 whole points, giving 4; the spare minute
// is lost.
int EnergyScript::CatchUp(int energy, int hourThen, int minuteThen, int hourNow, int minuteNow) {
    energy = std::clamp(energy, 0, kMaxEnergy);
    if (hourNow != hourThen) return kMaxEnergy;
    // A stored minute is read from a store a player can edit: its difference to the clock's may
    // lie beyond the int range.
    const std::int64_t minutes = std::max<std::int64_t>(0, std::int64_t{minuteNow} - minuteThen);
    const std::int64_t result = energy + minutes / kMinutesPerEnergy;
    return result > kMaxEnergy - 1 ? kMaxEnergy : static_cast<int>(result);
}

Routine EnergyScript::Regenerate(double seconds) {
    is_cor_ACTIVE = true;
    wait_started_ = Time::realtimeAsDouble();
    co_await WaitForSecondsRealtime(seconds);
    is_cor_ACTIVE = false;
    waited_ = 0.0;
    // The handle must be cleared before the increment, or KeepRegenerating would take this
    // finishing routine for a running one and start no successor.
    regeneration_.reset();
    // Starts the next wait while energy is still below the maximum.
    Inc_Dec_Energy(+1);
}

void EnergyScript::KeepRegenerating() {
    if (paused_ || count_of_energy >= kMaxEnergy || regeneration_.running()) return;
    const double left = std::max(0.0, kRegenerationSeconds - waited_);
    regeneration_ = StartCoroutine(Regenerate(left));
}

void EnergyScript::StopRegenerating() {
    if (regeneration_.running()) StopCoroutine(regeneration_);
    regeneration_.reset();
    is_cor_ACTIVE = false;
}

void EnergyScript::StoreStamps() {
    energy_.Store();
    const ClockReading now = DeviceClock::Now();
    Settings::SetInt("Hour", now.hour);
    Settings::SetInt("Minute", now.minute);
}

void EnergyScript::SetEnergy(int value) {
    energy_.Set(value);
    count_of_energy = energy_.value();
}
