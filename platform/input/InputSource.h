// InputSource.h -- something that feeds the input facade: a device, on-screen controls, a script.
#pragma once

class InputFrame;

class InputSource {
public:
    virtual ~InputSource() = default;

    // Called once at the start of every frame with the unscaled seconds since start. Writes
    // what the source holds now and what it saw pressed and released since the last call.
    virtual void Sample(InputFrame& frame, float now) = 0;
};
