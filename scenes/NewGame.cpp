// NewGame.cpp -- the new game's wipe of the settings store, as the menu does it.
#include "scenes/NewGame.h"

#include "platform/store/Settings.h"
#include "ui/MenuGL.h"

void WipeStoreForNewGame(int startSize) { MenuGL::WipeSaveKeeping(startSize, Settings::GetInt("Rate")); }

bool HasSavedWorld() { return MenuGL::HasSavedWorld(); }
