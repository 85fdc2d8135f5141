// UnreadableSave.cpp -- backup keys, the log line and the pending notice.
#include "creatures/UnreadableSave.h"

#include <algorithm>

#include "platform/services/Debug.h"
#include "platform/store/Settings.h"

std::string UnreadableSave::Keep(const std::string& key, const std::string& text, const std::string& reason) {
    // Each pass either finds a free key or one of an earlier incident, so this ends after at
    // most one more step than there were incidents.
    for (int n = 1;; ++n) {
        const std::string backup = BackupKey(key, n);
        if (!Settings::HasKey(backup)) {
            Settings::SetString(backup, text);
            Debug::LogWarning("saved data \"" + key + "\" cannot be read (" + reason + "); its text was kept under \"" +
                              backup + "\" and the game goes on without it");
            if (std::find(pending_keys_.begin(), pending_keys_.end(), key) == pending_keys_.end())
                pending_keys_.push_back(key);
            return backup;
        }
        if (Settings::GetString(backup) == text) return backup;
    }
}

std::string UnreadableSave::TakeNotice() {
    if (pending_keys_.empty()) return "";
    std::string names;
    for (const std::string& key : pending_keys_) names += (names.empty() ? "\"" : ", \"") + key + "\"";
    pending_keys_.clear();
    return "Some saved data could not be read (" + names + "). A copy was kept and the game goes on with fresh data.";
}

std::string UnreadableSave::BackupKey(const std::string& key, int n) {
    return n <= 1 ? key + ".unreadable" : key + ".unreadable." + std::to_string(n);
}
