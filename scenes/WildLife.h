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

    // Inside the scene's build, after the player, the HUD and the generator exist. `bag` is the
    // scene's bag; when none is given a bare one is made (balls, the two not-enough-balls panels).
    static WildLife Build(Scene& scene, const PlayerObject& player, const WorldHud& hud, WorldGenerator& generator,
                          Bag* bag = nullptr);
};
