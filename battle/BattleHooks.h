// BattleHooks.h -- the calls a fight makes out of the battle folder, filled by the scene.
#pragma once

#include <functional>
#include <string>

class MobletEnemy;
class GameObject;
class Transform;

// Everything a fighter, a participant or the arena asks of the player controller, the bag, the
// roster, the bot, the summoned creature and the world generator goes through one of these,
// shared by both participants of a fight. An unset call is skipped (a query answers its
// default), so a fight runs with none of them filled. The game scene fills them with its
// components; the arena harness fills them with recorders.
struct BattleHooks {
    // --- the roster ---
    // Creatures in the roster now; the opponent's difficulty factor depends on it.
    std::function<int()> Get_Inv_Now_Count;
    // Whether the species is not yet in the roster (a beaten creature of it may be caught).
    std::function<bool(const std::string& name)> CatchThisCritter;

    // --- the player controller ---
    // The end-of-fight camera: anchor, whether the opponent lost, the player's and the
    // opponent's participant.
    std::function<void(Transform* cam_lose, bool opponent_lost, MobletEnemy* pe_player, MobletEnemy* pe_opponent)>
        MoveCam_NONCATCHING;
    // The catch camera for a beaten creature that may be caught.
    std::function<void(Transform* cam_lose, MobletEnemy* pe_beaten)> StartCatching;
    // The fight is over: controls go back to the player.
    std::function<void()> FightEnd;
    // The two battle awards of a beaten opponent: its stat sum, the player's creature's.
    std::function<void(int own_sum, int opponent_sum)> GenerateAwardsForBattle;
    // The shared "a fight is going" flag; unset reads as true.
    std::function<bool()> fightIsGoing;
    // A caught creature: added to the roster, its button and picture shown, forgotten in the
    // wild, the catch ended.
    std::function<void(MobletEnemy& caught)> Caught;

    // --- the world creatures a fight stands in for ---
    // The bot's creature lost or won its fight.
    std::function<void(GameObject* bot_creature)> MobletDeath;
    std::function<void(GameObject* bot_creature)> MobletWin;
    // The player's creature lost (it vanishes) or came back undefeated (it is no longer near the
    // player).
    std::function<void(GameObject* summoned)> VanishSummoned;
    std::function<void()> ClearOkoloPlayer;

    // --- watchers: the fight HUD and the arena harness's record ---
    // A hit that took HP: the fighter hit and the damage.
    std::function<void(const MobletEnemy& hit, float damage)> Damaged;

    // --- the world generator ---
    // A fighter's transform, so that the world is built around it.
    std::function<void(Transform* fighter)> RegisterFighter;
};
