// SaveNotice.cpp -- the notice's text, shown for a while.
#include "scenes/SaveNotice.h"

#include "creatures/UnreadableSave.h"
#include "player/Builder.h"
#include "platform/core/GameObject.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Text.h"

namespace {

// The store whose read-only state was told, so that a new world in the same run says it no more.
const SettingsStore* g_told_read_only = nullptr;

}  // namespace

std::string SaveNotice::TakeReadOnlyNotice() {
    const SettingsStore* store = Settings::Installed();
    if (!store || !store->isReadOnly() || store == g_told_read_only) return "";
    g_told_read_only = store;
    return "Your save cannot be written (" + store->readOnlyReason() +
           "). The world is loaded as saved, but progress will not be kept.";
}

void SaveNotice::Awake() {
    if (panel) panel->SetActive(false);
}

void SaveNotice::Update() {
    std::string notice = TakeReadOnlyNotice();
    if (UnreadableSave::HasNotice()) notice += (notice.empty() ? "" : " ") + UnreadableSave::TakeNotice();
    if (const std::string hint = Builder::TakeHint(); !hint.empty()) notice += (notice.empty() ? "" : " ") + hint;
    if (notice.empty()) return;
    if (!label || !panel || notice.empty()) return;
    label->text = notice;
    panel->SetActive(true);
    StopCoroutine(hide_);
    hide_ = StartCoroutine(HideLater());
}

Routine SaveNotice::HideLater() {
    co_await WaitForSecondsRealtime(showSeconds);
    if (panel) panel->SetActive(false);
}
