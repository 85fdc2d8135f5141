// SOAllMoblets.h -- every species' object templates, one array per use and form, in species order.
#pragma once

#include <array>
#include <string>

#include "creatures/MobletNames.h"
#include "platform/core/Prefab.h"

// Editor data. Entry k of each array is species k of MobletNames; an unset entry is empty. The
// evolved array is the one to use for an evolved creature.
class SOAllMoblets {
public:
    using Templates = std::array<PrefabRef, MobletNames::kCount>;

    Templates _moblets_in_world_WILD;            // wild creatures spawned in the world
    Templates _moblets_in_world_WILD_evolve;
    Templates _moblets_in_world_PLAYERS;         // the player's summoned creature
    Templates _moblets_in_world_PLAYERS_evolve;
    Templates _moblets_battle_BOT;               // trainer bots' creatures
    Templates _moblets_battle_BOT_evolve;

    // The species index (MobletNames::IndexOf), or -1.
    int get_tikkit_at_name(const std::string& name) const;
};
