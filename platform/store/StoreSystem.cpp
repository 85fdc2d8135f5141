// StoreSystem.cpp -- the store's commit points in the frame.
#include "platform/store/StoreSystem.h"

#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

StoreSystem::StoreSystem(std::unique_ptr<SettingsStore> store) : store_(std::move(store)) {
    previous_ = Settings::Install(store_.get());
}

StoreSystem::~StoreSystem() {
    store_->CommitWaiting();
    if (Settings::Installed() == store_.get()) Settings::Install(previous_);
}

void StoreSystem::EndFrame() { store_->Commit(); }

// The writes made so far in this frame (a new game's DeleteAll before its scene load) are
// committed before the old scene's objects go, and those the unload and the new scene's
// creation made are committed before the frame's last steps.
void StoreSystem::BeforeSceneUnload() { store_->Commit(); }

void StoreSystem::AfterSceneLoad() { store_->Commit(); }

// Resuming commits nothing: the process may be killed at any time while in the background, so
// everything is on disk once the pause has been handled.
void StoreSystem::ApplicationPause(bool paused) {
    if (paused) store_->Commit();
}

// Nothing comes after the last commit, so it waits a little for a lock held elsewhere.
void StoreSystem::ApplicationQuit() { store_->CommitWaiting(); }
