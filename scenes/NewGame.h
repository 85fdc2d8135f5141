// NewGame.h -- what starting a new game does to the settings store.
#pragma once

// As the main menu's new game: every key is deleted except the rating flag "Rate", and the world
// size `startSize` (3, 4 or 5: the loading radius in columns) is stored as "StartSize". The
// roster, the counters, the world seeds, the edits and the trees are gone.
void WipeStoreForNewGame(int startSize);

// True when a world was ever saved: the tree record "Trees" is not empty (the menu's own test).
bool HasSavedWorld();
