// Settings.h -- the game's access to the settings store the engine installed.
#pragma once

#include <string>

class SettingsStore;

// Every call goes to the installed store. Before any store is installed (or after it was
// removed) calls go to a memory-only store made on first use, and one warning on the debug log
// says that nothing will be saved; values written there are lost, and they are not carried over
// to a store installed later.
class Settings {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Routes every call to `store` (nullptr: none); answers the store installed before. The
    // store must outlive its installation.
    static SettingsStore* Install(SettingsStore* store);
    // The installed store, or nullptr.
    static SettingsStore* Installed();

private:
    static SettingsStore& Current();
};
