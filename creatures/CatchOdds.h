// CatchOdds.h -- the roll of one ball hit on a wild creature.
#pragma once

// Before the game's first catch a normal creature is always caught and an evolved one half the
// time; afterwards 50 % normal, 25 % evolved (the chances its info panel shows). Uses one draw
// of the random source, except for the sure first catch, which uses none.
struct CatchOdds {
    static bool Roll(bool firstCatchOfGame, bool evolved);
    // The info panel's line for the form.
    static const char* PanelText(bool evolved);
};
