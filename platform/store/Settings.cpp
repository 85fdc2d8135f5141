// Settings.cpp -- routing to the installed store.
#include "platform/store/Settings.h"

#include <memory>

#include "platform/store/SettingsStore.h"
#include "platform/services/Debug.h"

namespace {
// Not owned: Install only swaps this pointer, and nothing here deletes the store behind it.
SettingsStore* g_installed = nullptr;
}  // namespace

// Handing back the previous store lets installations nest: installing B over A returns A, and
// passing A in again restores it.
SettingsStore* Settings::Install(SettingsStore* store) {
    SettingsStore* previous = g_installed;
    g_installed = store;
    return previous;
}

SettingsStore* Settings::Installed() { return g_installed; }

SettingsStore& Settings::Current() {
    if (g_installed) return *g_installed;
    // Static, so values written with no store installed can be read back by later calls. It
    // outlives later installations: once a store is removed again, calls return to this same
    // object with its earlier values and no second warning.
    static std::unique_ptr<SettingsStore> orphan;
    if (!orphan) {
        Debug::LogWarning(
            "settings: no settings store is installed; keeping settings in memory only, nothing will be saved");
        orphan = SettingsStore::InMemory();
    }
    return *orphan;
}

// Each call asks Current() afresh, so a newly installed store serves the very next call.
int Settings::GetInt(const std::string& key, int defaultValue) { return Current().GetInt(key, defaultValue); }
void Settings::SetInt(const std::string& key, int value) { Current().SetInt(key, value); }
float Settings::GetFloat(const std::string& key, float defaultValue) { return Current().GetFloat(key, defaultValue); }
void Settings::SetFloat(const std::string& key, float value) { Current().SetFloat(key, value); }
std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    return Current().GetString(key, defaultValue);
}
void Settings::SetString(const std::string& key, const std::string& value) { Current().SetString(key, value); }
bool Settings::HasKey(const std::string& key) { return Current().HasKey(key); }
void Settings::DeleteKey(const std::string& key) { Current().DeleteKey(key); }
void Settings::DeleteAll() { Current().DeleteAll(); }
