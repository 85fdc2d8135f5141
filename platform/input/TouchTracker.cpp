// TouchTracker.cpp -- per-finger phases across frames.
#include "platform/input/TouchTracker.h"

#include <algorithm>

#include "platform/input/InputFrame.h"

TouchTracker::Finger* TouchTracker::Live(int fingerId) {
    for (auto& f : fingers_)
        if (f.id == fingerId && !f.ended) return &f;
    return nullptr;
}

void TouchTracker::Down(int fingerId, Vector2 position) {
    if (Finger* f = Live(fingerId)) {
        f->position = position;
        return;
    }
    // A finger lifted and put down again before the lift was reported gets a second entry; it
    // begins in the frame after the lift is written.
    Finger f;
    f.id = fingerId;
    f.position = f.reported = position;
    fingers_.push_back(f);
}

void TouchTracker::Move(int fingerId, Vector2 position) {
    if (Finger* f = Live(fingerId)) f->position = position;
}

void TouchTracker::Up(int fingerId, Vector2 position) {
    if (Finger* f = Live(fingerId)) {
        f->position = position;
        f->ended = true;
    }
}

void TouchTracker::Cancel(int fingerId) {
    if (Finger* f = Live(fingerId)) {
        f->ended = true;
        f->canceled = true;
    }
}

void TouchTracker::Collect(InputFrame& frame) {
    std::vector<int> written;
    for (auto& f : fingers_) {
        if (std::find(written.begin(), written.end(), f.id) != written.end()) continue;
        written.push_back(f.id);
        Touch t;
        t.fingerId = f.id;
        if (!f.began) {
            // Began is written where the finger went down; movement in the same frame shows next.
            t.phase = TouchPhase::Began;
            t.position = f.reported;
            f.began = true;
        } else {
            t.position = f.position;
            t.deltaPosition = f.position - f.reported;
            if (f.ended)
                t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            else
                t.phase = f.position == f.reported ? TouchPhase::Stationary : TouchPhase::Moved;
            f.reported = f.position;
            f.done = f.ended;
        }
        frame.AddTouch(t);
    }
    std::erase_if(fingers_, [](const Finger& f) { return f.done; });
}
