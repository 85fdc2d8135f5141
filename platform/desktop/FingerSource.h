// FingerSource.h -- fingers on a touch screen (and the mouse standing in for one) as touches.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "platform/input/InputSource.h"
#include "platform/input/TouchTracker.h"
#include "platform/math/Vector2.h"

// Pointers are keyed by the device's own id (SDL finger ids are 64-bit); each gets the lowest
// touch fingerId free when it goes down, as phones number their touches. Positions are in GUI
// pixels (origin top-left) and reported with the origin bottom-left.
class FingerSource : public InputSource {
public:
    void SetScreenHeight(int pixels) { screen_height_ = pixels; }

    void Down(int64_t key, Vector2 guiPoint);
    void Move(int64_t key, Vector2 guiPoint);
    void Up(int64_t key, Vector2 guiPoint);
    void CancelAll();
    bool Has(int64_t key) const { return ids_.count(key) != 0; }

    void Sample(InputFrame& frame, float now) override;

private:
    Vector2 ToScreen(Vector2 guiPoint) const;

    TouchTracker tracker_;
    std::map<int64_t, int> ids_;   // device key -> fingerId
    std::set<int> ending_;         // lifted, end not yet reported: not free for a new finger
    int screen_height_ = 720;
};
