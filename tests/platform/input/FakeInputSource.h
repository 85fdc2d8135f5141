// FakeInputSource.h -- an input source whose next report a test sets by hand.
#pragma once

#include <functional>

#include "platform/input/InputFrame.h"
#include "platform/input/InputSource.h"

class FakeInputSource : public InputSource {
public:
    // Writes into every frame until replaced.
    std::function<void(InputFrame&)> report;
    int samples = 0;
    float last_now = -1.0f;

    void Sample(InputFrame& frame, float now) override {
        ++samples;
        last_now = now;
        if (report) report(frame);
    }
};
