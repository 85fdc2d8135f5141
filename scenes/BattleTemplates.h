// BattleTemplates.h -- the battle's editor data: fighter templates, species assets, effects, arena.
#pragma once

#include <array>
#include <memory>

#include "creatures/MobletNames.h"
#include "creatures/SOMoblet.h"
#include "platform/core/Prefab.h"

class Sprite;
struct FighterCatalogue;

// Made once from the fighter catalogue; entry k of every array is species k (MobletNames).
struct BattleTemplates {
    template <class T> using PerSpecies = std::array<T, MobletNames::kCount>;

    // The battle fighters, plain and evolved form: fighter kind, participant, reach trigger,
    // collider, motor, animator, camera anchor, stand-in body and the kind's attack parts.
    // The root is tagged "BotCollider" and named "<species>Battle" or "<species>BattleEvolve".
    PerSpecies<PrefabRef> battle;
    PerSpecies<PrefabRef> battle_evolve;
    PerSpecies<std::shared_ptr<const SOMoblet>> moblet;
    PerSpecies<std::shared_ptr<const SOMoblet>> moblet_evolve;
    PerSpecies<std::shared_ptr<Sprite>> portrait;

    PrefabRef slow_area;     // AOEScript
    PrefabRef stun_blast;    // StannedAOE
    PrefabRef knock_blast;   // TestExplose
    PrefabRef fireball;      // FireBall, tagged "FireBall"
    PrefabRef impact;        // the fireball's impact, removes itself
    PrefabRef sparkles;      // the shrink-away's sparkles, remove themselves
    PrefabRef arena;         // BattleSphere

    static BattleTemplates Build(const FighterCatalogue& catalogue);
    // Built from FighterCatalogue::Default() once.
    static const BattleTemplates& Default();

    const PrefabRef& Fighter(int species, bool evolved) const;
};
