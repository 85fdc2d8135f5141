// UnreadableSave.h -- sets aside a stored text that cannot be read, logs it, and tells the player once.
#pragma once

#include <string>
#include <vector>

// For any settings key that holds a JSON text. The copy goes under `key`.unreadable (then
// `key`.unreadable.2, .3, ... when an earlier copy of other bytes sits there), a key the game
// never writes, so later saves of `key` leave it alone. Main thread only.
class UnreadableSave {
public:
    // Keeps `text`, which `key` holds and which could not be read for `reason` (one line), and
    // answers the backup key. When a backup key of `key` already holds exactly these bytes
    // nothing is written, logged or shown again; otherwise one warning names the key, the reason
    // and the backup key, and the key joins the pending notice.
    static std::string Keep(const std::string& key, const std::string& text, const std::string& reason);

    // True while a notice waits to be shown.
    static bool HasNotice() { return !pending_keys_.empty(); }
    // The line to show the player, naming every key set aside since the last call, and clears
    // it, so that the HUD that calls it shows each notice once; "" when nothing is pending.
    static std::string TakeNotice();

    // The n-th backup key of `key` (n >= 1): "Json.unreadable", "Json.unreadable.2", ...
    static std::string BackupKey(const std::string& key, int n);

private:
    static inline std::vector<std::string> pending_keys_;
};
