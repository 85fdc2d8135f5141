// HudState.h -- what the HUD shows, owned by the game: the world generator switches it, the HUD reads it.
#pragma once

struct HudState {
    // True: the crosshair is drawn. False at the start of loading, true at its end.
    static inline bool GameGUI_off_on = false;
};
