// Adverts.cpp -- the facade over the current advert system, and the listeners' unregistering.
#include "platform/services/Adverts.h"

#include <cctype>

#include "platform/services/AdvertsSystem.h"

namespace {
// Forwards each advert call to the current AdvertsSystem, looked up afresh every time, and keeps
// no state of its own. With no system, setters do nothing and queries answer false. The key check
// stands apart from any system, and AdvertsSystem::Initialize uses it too.
constexpr size_t kAppKeyDigits = 48;
}  // namespace

void Adverts::SetTesting(bool testing) {
    if (AdvertsSystem* s = AdvertsSystem::Current()) s->SetTesting(testing);
}

void Adverts::DisableLocationPermissionCheck() {
    if (AdvertsSystem* s = AdvertsSystem::Current()) s->DisableLocationPermissionCheck();
}

bool Adverts::IsValidAppKey(std::string_view appKey) {
    if (appKey.size() != kAppKeyDigits) return false;
    // Digits of either case pass. The cast matters because isxdigit is undefined for negative char
    // values.
    for (char c : appKey)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool Adverts::Initialize(std::string_view appKey, AdKind kinds) {
    AdvertsSystem* s = AdvertsSystem::Current();
    return s && s->Initialize(appKey, kinds);
}

bool Adverts::IsInitialized(AdKind kind) {
    const AdvertsSystem* s = AdvertsSystem::Current();
    return s && s->IsInitialized(kind);
}

void Adverts::SetAutoCache(AdKind kinds, bool autoCache) {
    if (AdvertsSystem* s = AdvertsSystem::Current()) s->SetAutoCache(kinds, autoCache);
}

void Adverts::Cache(AdKind kinds) {
    if (AdvertsSystem* s = AdvertsSystem::Current()) s->Cache(kinds);
}

bool Adverts::IsLoaded(AdKind kind) {
    const AdvertsSystem* s = AdvertsSystem::Current();
    return s && s->IsLoaded(kind);
}

bool Adverts::Show(AdKind kind) {
    AdvertsSystem* s = AdvertsSystem::Current();
    return s && s->Show(kind);
}

void Adverts::SetInterstitialCallbacks(InterstitialListener* listener) {
    if (AdvertsSystem* s = AdvertsSystem::Current()) s->SetInterstitialListener(listener);
}

void Adverts::SetRewardedVideoCallbacks(RewardedVideoListener* listener) {
    if (AdvertsSystem* s = AdvertsSystem::Current()) s->SetRewardedVideoListener(listener);
}

InterstitialListener::~InterstitialListener() {
    // Forget compares addresses, so destroying a listener that was already replaced leaves its
    // successor registered. An object that implements both listener types is cleared once for each
    // base, as each base destructor passes its own address.
    if (AdvertsSystem* s = AdvertsSystem::Current()) s->Forget(this);
}

RewardedVideoListener::~RewardedVideoListener() {
    if (AdvertsSystem* s = AdvertsSystem::Current()) s->Forget(this);
}
