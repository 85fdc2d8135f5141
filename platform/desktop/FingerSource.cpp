// FingerSource.cpp -- finger ids and positions into the touch tracker.
#include "platform/desktop/FingerSource.h"

// Turns device pointer events into tracker calls under small finger ids. Down assigns an id, Move
// and Up look it up by device key, and a lifted id stays reserved until Sample has collected the
// frame.
void FingerSource::Down(int64_t key, Vector2 p) {
    if (Has(key)) {
        Move(key, p);
        return;
    }
    std::set<int> used = ending_;
    for (const auto& [k, id] : ids_) used.insert(id);
    // With ids 0 and 2 taken, the new finger gets 1.
    int id = 0;
    while (used.count(id)) ++id;
    ids_[key] = id;
    tracker_.Down(id, ToScreen(p));
}

void FingerSource::Move(int64_t key, Vector2 p) {
    auto it = ids_.find(key);
    if (it != ids_.end()) tracker_.Move(it->second, ToScreen(p));
}

void FingerSource::Up(int64_t key, Vector2 p) {
    auto it = ids_.find(key);
    if (it == ids_.end()) return;
    tracker_.Up(it->second, ToScreen(p));
    ending_.insert(it->second);
    ids_.erase(it);
}

void FingerSource::CancelAll() {
    for (const auto& [key, id] : ids_) {
        tracker_.Cancel(id);
        ending_.insert(id);
    }
    ids_.clear();
}

// On a screen 720 high, GUI y 100 becomes 620.
Vector2 FingerSource::ToScreen(Vector2 p) const { return Vector2(p.x, static_cast<float>(screen_height_) - p.y); }

void FingerSource::Sample(InputFrame& frame, float) {
    tracker_.Collect(frame);
    ending_.clear();
}
