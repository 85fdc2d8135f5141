// AdvertCard.h -- the full-screen card of the built-in advert provider, as the window draws it.
#pragma once

#include <string>

#include "platform/services/AdKind.h"

// While `visible`, the window draws a full-screen card with `title`, the seconds left and a
// close button that calls AdvertsSystem::CloseCard. A rewarded video closed before
// `secondsLeft` reaches 0 counts as skipped; an interstitial closes by itself at 0.
struct AdvertCard {
    bool visible = false;
    AdKind kind = AdKind::None;
    std::string title;
    float seconds = 0.0f;       // how long the advert plays
    float secondsLeft = 0.0f;
    bool completed = false;     // played to its end
};
