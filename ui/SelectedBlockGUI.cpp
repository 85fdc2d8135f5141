// SelectedBlockGUI.cpp -- the chosen block's panel at the bottom of the HUD.
#include "ui/SelectedBlockGUI.h"

#include <cmath>

#include "platform/services/Screen.h"
#include "platform/ui/GUI.h"
#include "world/Block.h"
#include "worldgen/HudState.h"

SelectedBlockGUI::SelectedBlockGUI() {
    RegisterMessage("OnResume", [this] { OnResume(); });
    RegisterMessage("OnPause", [this] { OnPause(); });
}

Rect SelectedBlockGUI::PanelRect(float width, float height) {
    return {std::floor((width - kPanel) / 2.0f), height - kBottomMargin - kPanel, kPanel, kPanel};
}

void SelectedBlockGUI::OnGUI() {
    if (!HudState::GameGUI_off_on || !GetSelectedBlock) return;
    const Block* block = GetSelectedBlock();
    if (!block) return;
    const Rect panel = PanelRect(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    GUI::Box(panel, "");
    block->DrawPreview(Rect(panel.x + kInset, panel.y + kInset, panel.width - 2.0f * kInset,
                            panel.height - 2.0f * kInset));
    // The name under the panel, centred on it, in the label style's own size.
    const Vector2 size = GUI::skin.label.CalcSize(block->GetName());
    GUI::Label(Rect(std::floor(panel.center().x - size.x / 2.0f), panel.yMax() + 2.0f, size.x, size.y),
               block->GetName());
}

void SelectedBlockGUI::OnResume() { SetEnabled(true); }

void SelectedBlockGUI::OnPause() { SetEnabled(false); }
