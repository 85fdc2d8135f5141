// CanvasRate.cpp -- the rating panel's two buttons.
#include "economy/CanvasRate.h"

#include "economy/StorePage.h"
#include "platform/core/GameObject.h"
#include "platform/store/Settings.h"

// Hides the panel on either button, but only the rate button stores the "Rate" mark, before the
// store page opens.
void CanvasRate::OnRate_button() {
    Settings::SetInt("Rate", 1);
    StorePage::Open(Bundle_Id);
    gameObject().SetActive(false);
}

void CanvasRate::OnCLose_Button() { gameObject().SetActive(false); }
