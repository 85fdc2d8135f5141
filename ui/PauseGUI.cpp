// PauseGUI.cpp -- follows the pause messages with its enabled flag.
#include "ui/PauseGUI.h"

PauseGUI::PauseGUI() {
    RegisterMessage("OnResume", [this] { OnResume(); });
    RegisterMessage("OnPause", [this] { OnPause(); });
}

void PauseGUI::OnResume() { SetEnabled(false); }

void PauseGUI::OnPause() { SetEnabled(true); }
