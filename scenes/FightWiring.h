// FightWiring.h -- the world scene's fights: bots, the summoned creature, prompts, panels, hooks.
#pragma once

#include <memory>
#include <string>

#include "platform/math/Vector3.h"

#include "creatures/BattleAwards.h"

class Bag;
class Builder;
class GameObject;
class Map;
class PlayerAI;
class Scene;
class SpawnController;
class WorldGenerator;
struct BattleHooks;
struct PlayerObject;
struct WildLife;
struct WorldHud;

struct FightWiring {
    std::shared_ptr<BattleHooks> hooks;
    GameObject* fightPrompt = nullptr;
    GameObject* winLosePanel = nullptr;

    // The awards of a won bot fight (ours: points always; coins, balls, eggs or a gift).
    static AwardStruct AwardPoints();
    static BattleAwards::Table AwardTable();

    // Inside the scene's build, after WildLife: the fight HUD, the "fight" prompt, the win/lose
    // panel, the bag's fight panels where it has none, the award tables, the summon, the bots'
    // template on the spawner and the calls every fight makes.
    static FightWiring Build(Scene& scene, const PlayerObject& player, const WorldHud& hud, const WildLife& wild,
                             WorldGenerator& generator);

    // What the fight is wired to; builder and generator may be null (no summon by aim, no
    // fighter slots).
    struct Parts {
        PlayerAI* controller = nullptr;
        Bag* bag = nullptr;
        SpawnController* spawner = nullptr;
        GameObject* body = nullptr;        // the player's object
        GameObject* hudCanvas = nullptr;   // parent of prompts and panels
        Builder* builder = nullptr;
        Map* map = nullptr;
        WorldGenerator* generator = nullptr;
    };
    static FightWiring Wire(Scene& scene, const Parts& parts);

    // Makes the summoned creature of `name` (its stored form and stats) at `at`, as the bag's
    // summon does; null when one is out already or the name is none of the nine.
    static GameObject* SummonAt(const std::string& name, Vector3 at, Bag* bag, GameObject* player, Map* map,
                                std::shared_ptr<const BattleHooks> hooks);
};
