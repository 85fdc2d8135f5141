// SOAllMoblets.cpp -- species lookup for the template arrays.
#include "creatures/SOAllMoblets.h"

int SOAllMoblets::get_tikkit_at_name(const std::string& name) const { return MobletNames::IndexOf(name); }
