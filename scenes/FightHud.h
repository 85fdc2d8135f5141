// FightHud.h -- the fight's HUD: two HP bars with their portraits.
#pragma once

class GameObject;
class Image;
class ProgressBar;
class Scene;

// The player's bar in the upper left, the opponent's in the upper right; each a progress bar
// whose portrait image stands beside it.
struct FightHud {
    GameObject* canvas = nullptr;
    ProgressBar* pbp_player = nullptr;
    ProgressBar* pbp_enemy = nullptr;
    Image* portrait_player = nullptr;
    Image* portrait_enemy = nullptr;

    static FightHud Build(Scene& scene);
};
