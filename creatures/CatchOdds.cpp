// CatchOdds.cpp -- the catch chances.
#include "creatures/CatchOdds.h"

#include "platform/services/Random.h"

// Only a drawn 0 catches, so the bound sets the odds; PanelText ignores firstCatchOfGame and shows
// the later odds throughout.
bool CatchOdds::Roll(bool firstCatchOfGame, bool evolved) {
    if (firstCatchOfGame) return !evolved || Random::Range(0, 2) == 0;
    return Random::Range(0, evolved ? 4 : 2) == 0;
}

const char* CatchOdds::PanelText(bool evolved) { return evolved ? "Chance to catch: 25%" : "Chance to catch: 50%"; }
