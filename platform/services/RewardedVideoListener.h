// RewardedVideoListener.h -- what the advert service tells about rewarded videos.
#pragma once

#include <string>

// Every call arrives on the main thread at the start of a frame, never from inside a call the
// listener made. A listener that is destroyed stops being called.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener();

    virtual void OnRewardedVideoLoaded(bool /*isPrecache*/) {}
    virtual void OnRewardedVideoFailedToLoad() {}
    virtual void OnRewardedVideoShown() {}
    // A Show that was accepted could not present the video; no close follows.
    virtual void OnRewardedVideoShowFailed() {}
    // The video played to its end and earns the reward configured for it.
    virtual void OnRewardedVideoFinished(double /*amount*/, const std::string& /*name*/) {}
    // `finished`: it played to its end; false when it was closed early (skipped).
    virtual void OnRewardedVideoClosed(bool /*finished*/) {}
};
