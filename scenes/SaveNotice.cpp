// SaveNotice.cpp -- the notice's text, shown for a while.
#include "scenes/SaveNotice.h"

#include "creatures/UnreadableSave.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void SaveNotice::Awake() {
    if (panel) panel->SetActive(false);
}

void SaveNotice::Update() {
    if (!UnreadableSave::HasNotice()) return;
    const std::string notice = UnreadableSave::TakeNotice();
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
