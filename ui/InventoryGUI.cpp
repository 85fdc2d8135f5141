// InventoryGUI.cpp -- opening on E, the inventory window and its grid of block previews.
#include "ui/InventoryGUI.h"

#include "audio/GameSound.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/math/Rect.h"
#include "platform/services/Screen.h"
#include "platform/ui/Event.h"
#include "platform/ui/GUI.h"
#include "platform/ui/GUILayout.h"
#include "world/Block.h"
#include "world/BlockSet.h"
#include "world/Map.h"

// Lets the player pick a block from a window that is drawn anew in each GUI pass. Update switches
// the window through `show`, OnGUI places it, and the window callback passes the builder's current
// block through DrawInventory and hands the result back. The drawing methods are static and keep
// nothing between passes: the scroll position is updated by reference, and the selection goes in
// as an argument and comes out as the return value.
void InventoryGUI::Start() {
    if (Map* map = FindObjectOfType<Map>()) blockSet = map->GetBlockSet();
}

void InventoryGUI::Update() {
    if (Input::GetKeyDown(KeyCode::E) && Time::timeScale > 0.0f) {
        show = !show;
        GameSound::Ui(show ? Sfx::PanelOpen : Sfx::PanelClose);
        // An open window needs a free, visible pointer; closing gives the look back.
        Cursor::visible = show;
        // Both cursor settings change together, since GUIManager::Update locks the pointer again
        // whenever the cursor is hidden.
        Cursor::lockState = show ? CursorLockMode::None : CursorLockMode::Locked;
    }
    // A pause drops the window without touching the cursor: GUIManager's OnPause has already freed
    // it, and its OnResume hides and locks it again.
    if (Time::timeScale <= 0.0f) show = false;
}

void InventoryGUI::OnGUI() {
    if (!show) return;
    // In double, so that 0.6 of a whole screen height lands on the whole pixel it should.
    const double screenW = Screen::width, screenH = Screen::height;
    // On a 1920 x 1080 screen this gives a window of 960 x 648 with its corner at (480, 216).
    const double width = screenW * 0.5, height = screenH * 0.6;
    const Rect rect(static_cast<float>((screenW - width) / 2.0), static_cast<float>((screenH - height) / 2.0),
                    static_cast<float>(width), static_cast<float>(height));
    GUI::Window(kWindowId, rect, [this](int id) { DoInventoryWindow(id); }, "Inventory");
}

void InventoryGUI::DoInventoryWindow(int /*windowID*/) {
    Block* current = builder.GetSelectedBlock ? builder.GetSelectedBlock() : nullptr;
    Block* chosen = DrawInventory(blockSet.get(), scrollPosition, current);
    // Runs in every pass, pressed or not; without a press the builder simply gets its own
    // selection back.
    if (builder.SetSelectedBlock) builder.SetSelectedBlock(chosen);
}

Block* InventoryGUI::DrawInventory(const BlockSet* blockSet, Vector2& scrollPosition, Block* selected) {
    scrollPosition = GUILayout::BeginScrollView(scrollPosition);
    // Only noted during the loop and drawn after it, or cells drawn later would cover the name
    // box.
    const Block* hovered = nullptr;
    // With 20 blocks the rows start at 0, 8 and 16. The last row still lays out eight cells, and
    // indices 20 to 23 must give null so that they stay empty.
    for (int start = 0; blockSet && start < blockSet->GetCount(); start += kCellsPerRow) {
        GUILayout::BeginHorizontal();
        for (int j = 0; j < kCellsPerRow; ++j) {
            Block* block = blockSet->GetBlock(start + j);
            bool over = false;
            // The null test keeps empty cells from matching an empty selection and getting a box.
            // A press changes `selected` at once, so a cell already drawn in this pass keeps its
            // old box until the next one.
            if (DrawBlock(block, selected != nullptr && block == selected, &over)) selected = block;
            if (over && block) hovered = block;
        }
        GUILayout::EndHorizontal();
    }
    GUILayout::EndScrollView();
    // The hovered block's name beside the pointer, over the grid.
    if (hovered) {
        const Vector2 at = Event::current().mousePosition;
        const Vector2 size = GUI::skin.box.CalcSize(hovered->GetName());
        GUI::Box(Rect(at.x + kTipOffset, at.y + kTipOffset, size.x, size.y), hovered->GetName());
    }
    return selected;
}

bool InventoryGUI::DrawBlock(const Block* block, bool selected, bool* hovered) {
    Rect rect = GUILayoutUtility::GetAspectRect(1.0f);
    if (hovered) *hovered = GUI::Hover(rect);
    if (selected) GUI::Box(rect, "");
    // Half the inset moves the corner and the whole inset comes off the size, so the preview stays
    // centred: a 60-unit cell at 0 gets a 55-unit preview at 2.5. Hover and the selection box were
    // handled above with the full cell.
    rect.x += kCellInset / 2.0f;
    rect.y += kCellInset / 2.0f;
    rect.width -= kCellInset;
    rect.height -= kCellInset;
    if (block) return block->DrawPreview(rect);
    return false;
}
