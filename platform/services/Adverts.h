// Adverts.h -- the advertising service the game calls: interstitials and rewarded videos.
#pragma once

#include <string_view>

#include "platform/services/AdKind.h"
#include "platform/services/InterstitialListener.h"
#include "platform/services/RewardedVideoListener.h"

// Served by the current AdvertsSystem; with none installed nothing initialises, nothing loads
// and Show answers false. Callbacks never arrive from inside these calls: they come at the start
// of a later frame (see AdvertsSystem.h). Main thread only.
class Adverts {
public:
    // Recorded for the provider; the built-in one marks its card "(test)" while testing is on.
    static void SetTesting(bool testing);
    static void DisableLocationPermissionCheck();

    // `appKey` comes from the game's configuration: 48 hexadecimal digits. A malformed key is
    // logged and leaves adverts off (answers false). Kinds already initialised stay as they are.
    static bool Initialize(std::string_view appKey, AdKind kinds);
    static bool IsInitialized(AdKind kind);
    static bool IsValidAppKey(std::string_view appKey);

    // On by default: a kind loads after initialising and again after every show.
    static void SetAutoCache(AdKind kinds, bool autoCache);
    // Loads kinds that are initialised and not loaded yet.
    static void Cache(AdKind kinds);
    static bool IsLoaded(AdKind kind);

    // Starts showing a loaded advert of `kind`. False, with no callback at all, when it is not
    // loaded or another advert is showing.
    static bool Show(AdKind kind);

    // One listener per kind; null stops the calls.
    static void SetInterstitialCallbacks(InterstitialListener* listener);
    static void SetRewardedVideoCallbacks(RewardedVideoListener* listener);
};
