// FramePacer.h -- how long the loop waits after a frame so it keeps the target frame rate.
#pragma once

class FramePacer {
public:
    // Called once after each frame with the current time in seconds. Returns the seconds to
    // wait before the next frame begins: 0 when there is no cap (`targetFrameRate` <= 0) or
    // the loop is already late. Deadlines advance by whole periods, so short waits that
    // overshoot a little do not make the rate drift; a late frame starts a new cadence
    // instead of being followed by a burst of catch-up frames.
    double WaitAfterFrame(double now, int targetFrameRate);

private:
    double deadline_ = -1.0;
    int rate_ = 0;
};
