// NewGame.cpp -- the new game's wipe of the settings store.
#include "scenes/NewGame.h"

#include "platform/store/Settings.h"

void WipeStoreForNewGame(int startSize) {
    const int rate = Settings::GetInt("Rate");
    Settings::DeleteAll();
    Settings::SetInt("StartSize", startSize);
    Settings::SetInt("Rate", rate);
}

bool HasSavedWorld() { return !Settings::GetString("Trees").empty(); }
