// EnergyScript.h -- energy: 0 to 5, one spent per fight, one regained per 160 s, caught up across pauses.
#pragma once

#include "economy/Counter.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"

class Text;

// Settings keys "Energy", "Hour" and "Minute" (the clock when energy was last saved). While the
// game runs one regeneration routine waits 160 s of real time for each missing point; across a
// pause or a restart the clock gap is credited instead, 1 per 4 minutes within one clock hour and
// in full once the hour has changed. The two never cover the same time: a pause stops the
// routine (keeping how long it had waited) and the resume credits the gap once, then the
// routine goes on with what it had left.
class EnergyScript : public Component {
public:
    static constexpr int kMaxEnergy = 5;
    static constexpr double kRegenerationSeconds = 160.0;
    static constexpr int kMinutesPerEnergy = 4;

    int count_of_energy = kMaxEnergy;
    Ref<Text> text_enrgy;
    bool is_cor_ACTIVE = false;   // a regeneration routine is waiting

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // At bag start: reads the stored energy and credits the time the game was closed.
    void InitialiseEnergy();
    // energy + i when that stays within 0..5, else unchanged; stores and refreshes either way.
    void Inc_Dec_Energy(int i);
    // Full energy; stops the regeneration.
    void SetAll_Energy();
    void Text_energy();

    // Every way the game pauses or resumes comes here (the engine's pause and the bag's Pause);
    // a second pause before a resume, or a resume without a pause, changes nothing.
    void Paused();
    void Resumed();
    bool isPaused() const { return paused_; }

    // Energy after a clock gap from (hourThen, minuteThen) to (hourNow, minuteNow) of the same or
    // a later day. Another hour refills. Within the hour one point per 4 whole minutes; a
    // negative gap (a later day at the same hour, or the clock set back) gives nothing. The
    // result always lies within 0..5.
    static int CatchUp(int energy, int hourThen, int minuteThen, int hourNow, int minuteNow);

private:
    Routine Regenerate(double seconds);
    // Starts the routine when energy is below the maximum, none waits and the game runs.
    void KeepRegenerating();
    void StopRegenerating();
    void StoreStamps();
    void SetEnergy(int value);

    Counter energy_{{"Energy", 0, kMaxEnergy, kMaxEnergy, true}};
    Coroutine regeneration_;
    double wait_started_ = 0.0;   // real time the running wait began
    double waited_ = 0.0;         // real seconds of the current point already waited before a pause
    bool paused_ = false;
};
