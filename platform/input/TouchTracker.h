// TouchTracker.h -- turns finger down/move/up events into one touch per finger per frame.
#pragma once

#include <vector>

#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

class InputFrame;

// Sources that see finger events between frames (a device, a script) feed them here and call
// Collect once per frame. Every finger reads Began in one frame, then Moved or Stationary, then
// Ended or Canceled in a later frame, so a tap shorter than a frame still shows both ends.
class TouchTracker {
public:
    // A finger id already down moves instead.
    void Down(int fingerId, Vector2 position);
    // Ignored for fingers that are not down.
    void Move(int fingerId, Vector2 position);
    void Up(int fingerId, Vector2 position);
    void Cancel(int fingerId);

    // Writes this frame's touches, in the order the fingers went down, and forgets fingers whose
    // end has now been reported.
    void Collect(InputFrame& frame);
    // Fingers down or with an end still to report.
    int fingerCount() const { return static_cast<int>(fingers_.size()); }

private:
    struct Finger {
        int id = 0;
        Vector2 position;       // newest
        Vector2 reported;       // as last written
        bool began = false;     // Began has been written
        bool ended = false;     // lifted or cancelled, not yet written
        bool canceled = false;
        bool done = false;      // the end has been written
    };
    Finger* Live(int fingerId);

    std::vector<Finger> fingers_;
};
