// StepCadence.h -- when a walker's next footstep falls, from the distance it has walked.
#pragma once

// One step every kStride world units walked on the ground (at the player's 6 units per second
// that is three steps a second). Leaving the ground keeps the distance already walked; a landing
// restarts the stride, since the landing has its own sound.
class StepCadence {
public:
    static constexpr float kStride = 2.0f;

    // `distance` walked since the last call; true when a step falls in it.
    bool Advance(float distance, bool grounded);
    void Restart() { walked_ = 0.0f; }
    float walked() const { return walked_; }

private:
    float walked_ = 0.0f;
};
