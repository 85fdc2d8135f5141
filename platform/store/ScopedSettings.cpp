// ScopedSettings.cpp -- install and restore.
#include "platform/store/ScopedSettings.h"

#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

ScopedSettings::ScopedSettings() : store_(SettingsStore::InMemory()) { previous_ = Settings::Install(store_.get()); }

ScopedSettings::~ScopedSettings() {
    // Restores only while our store is still the installed one, so a store installed later is not
    // displaced.
    if (Settings::Installed() == store_.get()) Settings::Install(previous_);
}
