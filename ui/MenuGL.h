// MenuGL.h -- the main menu: start and rate panels, load and new game, world size, the warning panel.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Button;
class Dropdown;
class GameObject;

// On the "Menu" scene's menu object; the scene binds the widgets to the operations below.
class MenuGL : public Component {
public:
    // World sizes (loading radius in columns) for the dropdown's indices 0, 1, 2; a new game
    // without a choice takes the first.
    static constexpr int kWorldSizes[3] = {3, 4, 5};
    static constexpr int kTargetFrameRate = 100;

    std::string Bundle_Id;
    Ref<GameObject> sart;
    Ref<GameObject> ratee;
    Ref<Button> load;
    Ref<Dropdown> size_world;
    int vremennii_size = 0;
    bool value_is_change = false;
    Ref<GameObject> warning_panel;

    void Awake() override;

    void StartGame();
    void OpenWarning();
    void CloseWarning();
    void Open(GameObject* panel);
    void Close(GameObject* panel);
    void ChangeWorldSize();
    void StartNewGame();
    void LoadGame();
    void Rate();

    // The app store's details page of `bundleId`.
    static std::string RatingLink(const std::string& bundleId);
    // Deletes every key of the store but the world size, the rating flag and the sound volumes,
    // then stores them again: all in the current frame, so the frame's one commit holds the wipe
    // and the kept values. (The volumes are the player's preference, not the game's progress.)
    // A size outside 3-5 is stored as 3, so that no new world loads only the player's column.
    static void WipeSaveKeeping(int startSize, int rate);
    // A world was ever saved: the tree record "Trees" is not empty.
    static bool HasSavedWorld();
};
