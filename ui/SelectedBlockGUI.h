// SelectedBlockGUI.h -- the HUD's panel of the block a right click places: preview and name.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"

class Block;

// Lives on the GUIManager's object beside the crosshair, so the manager's "OnPause"/"OnResume"
// switch it off and on; it draws while the game's HudState says so, and only while a block is
// chosen. The block is asked for every pass, so a pick in the inventory shows at once.
class SelectedBlockGUI : public Component {
public:
    // Side of the square panel, its preview inset and the gap left under it (GUI pixels): high
    // enough to clear the hint bar along the bottom edge.
    static constexpr float kPanel = 56.0f;
    static constexpr float kInset = 8.0f;
    static constexpr float kBottomMargin = 90.0f;

    // The builder's selection (Builder.GetSelectedBlock), wired by the scene; unset shows nothing.
    std::function<Block*()> GetSelectedBlock;

    SelectedBlockGUI();

    void OnGUI() override;

    void OnResume();
    void OnPause();

    // Where the panel goes on a screen of `width` x `height`: centred along the bottom edge.
    static Rect PanelRect(float width, float height);
};
