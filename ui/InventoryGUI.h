// InventoryGUI.h -- the block inventory window (key E): the block set in rows of 8, pick to place.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

class Block;
class BlockSet;

// Opens and closes on E while playing and never stays open during a pause. The window shows
// every block type's preview; a pressed preview becomes the builder's selected block.
class InventoryGUI : public Component {
public:
    // The builder's selection (Builder.GetSelectedBlock / SetSelectedBlock). The scene wires
    // them to the player's builder; while unset the window shows no selection and a pick is
    // not passed on.
    struct BuilderHooks {
        std::function<Block*()> GetSelectedBlock;
        std::function<void(Block*)> SetSelectedBlock;
    };

    static constexpr int kCellsPerRow = 8;
    // Units taken off a cell's width and height, about its centre, around the preview.
    static constexpr float kCellInset = 5.0f;
    // The hovered block's name box starts this far right of and below the pointer.
    static constexpr float kTipOffset = 14.0f;
    // Id of the inventory window among the scene's GUI windows (our choice).
    static constexpr int kWindowId = 0;

    // The map's block set, taken at the start.
    Ref<BlockSet> blockSet;
    BuilderHooks builder;
    bool show = false;
    Vector2 scrollPosition;

    // Takes the block set from the scene's map, after every object woke (the map finds its set
    // when it wakes); with no map in the scene the field keeps what it was given.
    void Start() override;
    void Update() override;
    void OnGUI() override;

    void DoInventoryWindow(int windowID);
    // Rows of kCellsPerRow cells inside a scroll view at `scrollPosition`, start indices 0, 8,
    // 16, ... while below the set's count; cells past the end of the set are empty; the block
    // under the pointer has its name in a box beside it. Returns
    // `selected`, or the block of the cell pressed in this pass. A null set draws no rows.
    static Block* DrawInventory(const BlockSet* blockSet, Vector2& scrollPosition, Block* selected);
    // One square cell of the current layout group, with a plain box behind it when selected;
    // true when the block's preview was pressed (never for an empty cell). `hovered`, when
    // given, says whether the pointer is over the cell.
    static bool DrawBlock(const Block* block, bool selected, bool* hovered = nullptr);
};
