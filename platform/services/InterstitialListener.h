// InterstitialListener.h -- what the advert service tells about interstitial adverts.
#pragma once

// Every call arrives on the main thread at the start of a frame, never from inside a call the
// listener made. A listener that is destroyed stops being called.
class InterstitialListener {
public:
    virtual ~InterstitialListener();

    // `isPrecache` is true for a cheaper advert loaded ahead; the local provider never does so.
    virtual void OnInterstitialLoaded(bool /*isPrecache*/) {}
    virtual void OnInterstitialFailedToLoad() {}
    virtual void OnInterstitialShown() {}
    // A Show that was accepted could not present the advert; no close follows.
    virtual void OnInterstitialShowFailed() {}
    virtual void OnInterstitialClicked() {}
    virtual void OnInterstitialClosed() {}
};
