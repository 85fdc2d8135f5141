// LocalAdvertSettings.h -- how the built-in advert provider answers (headless runs and tests).
#pragma once

#include <string>

enum class AdLoadOutcome { Loaded, Failed };
enum class AdShowOutcome { Finished, Skipped, Failed };
// Auto: the card in a real window, an instant outcome headless.
enum class AdPresentation { Auto, Card, Instant };

struct LocalAdvertSettings {
    AdLoadOutcome load = AdLoadOutcome::Loaded;
    // Instant presentation only; the card's outcome is what the player does.
    AdShowOutcome show = AdShowOutcome::Finished;
    AdPresentation presentation = AdPresentation::Auto;
    float cardSeconds = 5.0f;
    // A failed load is tried again after this many seconds while automatic caching is on.
    float retrySeconds = 10.0f;
    // What a finished rewarded video reports as earned.
    double rewardAmount = 1.0;
    std::string rewardName = "reward";
};
