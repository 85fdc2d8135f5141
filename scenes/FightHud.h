// FightHud.h -- the fight's HUD: two HP bars with their portraits.
#pragma once

class GameObject;
class Image;
class ProgressBar;
class Scene;

// Two rows at the top of the screen, the player's over the opponent's, between the bag's corner
// and the minimap; each a portrait image and the progress bar that shows it.
struct FightHud {
    GameObject* canvas = nullptr;
    ProgressBar* pbp_player = nullptr;
    ProgressBar* pbp_enemy = nullptr;
    Image* portrait_player = nullptr;
    Image* portrait_enemy = nullptr;

    static FightHud Build(Scene& scene);
};
