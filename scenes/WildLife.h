// WildLife.h -- the world scene's wild creatures, catching and pickups: spawner, player controller, screens.
#pragma once

class Bag;
class GameObject;
class PlayerAI;
class Scene;
class SpawnController;
class WorldGenerator;
struct PlayerObject;
struct WorldHud;

struct WildLife {
    static constexpr int kPickups = 4;   // ball pickups laid around the start once loading ends

    SpawnController* spawner = nullptr;
    PlayerAI* controller = nullptr;
    Bag* bag = nullptr;
    GameObject* catchCanvas = nullptr;

    // Inside the scene's build, after the player, the HUD, the generator and the bag exist (the
    // bag's screen makes its ball counter and its not-enough-balls panels; this adds the catch
    // canvas it shows during a catch).
    static WildLife Build(Scene& scene, const PlayerObject& player, const WorldHud& hud, WorldGenerator& generator,
                          Bag& bag);
};
