// AdKind.h -- the two kinds of advert, usable as a set (Interstitial | RewardedVideo).
#pragma once

enum class AdKind : int {
    None = 0,
    Interstitial = 1,
    RewardedVideo = 2,
};

constexpr AdKind operator|(AdKind a, AdKind b) { return static_cast<AdKind>(static_cast<int>(a) | static_cast<int>(b)); }
// True when the set `kinds` holds `kind`.
constexpr bool Includes(AdKind kinds, AdKind kind) { return (static_cast<int>(kinds) & static_cast<int>(kind)) != 0; }
