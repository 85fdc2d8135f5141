// ScopedSettings.h -- a memory-only settings store installed for the lifetime of this object (tests).
#pragma once

#include <memory>

class SettingsStore;

// Makes a fresh memory-only store and installs it for the Settings facade; on destruction the
// store installed before comes back.
class ScopedSettings {
public:
    ScopedSettings();
    ~ScopedSettings();
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

    SettingsStore& store() { return *store_; }

private:
    std::unique_ptr<SettingsStore> store_;
    SettingsStore* previous_ = nullptr;
};
