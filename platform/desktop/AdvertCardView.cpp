// AdvertCardView.cpp -- the advert card in ImGui's foreground draw list.
#include "platform/desktop/AdvertCardView.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/services/AdvertCard.h"

// Lays out, hit-tests and paints a full-screen advert card from the card's state and the screen
// size. Nothing is stored between calls: drawing and hit testing both take the close button from
// the same layout, so the button shown is the button pressed. Sizes grow with the shorter screen
// side and never shrink below their 720-pixel values.
AdvertCardView::Layout AdvertCardView::LayoutFor(Vector2 screen) {
    Layout l;
    l.card = Rect(0, 0, screen.x, screen.y);
    const float s = std::max(1.0f, std::min(screen.x, screen.y) / 720.0f);
    const float w = 150.0f * s, h = 48.0f * s, margin = 20.0f * s;
    // At 1920 x 1080 the scale is 1.5, so the button is 225 x 72 with a margin of 30 and starts at
    // x = 1665.
    l.close = Rect(screen.x - w - margin, margin, w, h);
    return l;
}

AdvertCardView::Hit AdvertCardView::HitTest(const AdvertCard& card, Vector2 screen, Vector2 p) {
    if (!card.visible) return Hit::None;
    const Layout l = LayoutFor(screen);
    // Close is tested first because every other press counts as the advert.
    if (l.close.Contains(p)) return Hit::Close;
    return Hit::Advert;
}

void AdvertCardView::Draw(const AdvertCard& card, Vector2 screen) {
    if (!card.visible) return;
    ImDrawList* list = ImGui::GetForegroundDrawList();
    ImFont* font = ImGui::GetFont();
    const Layout l = LayoutFor(screen);
    // Must match the scale in LayoutFor, or the text no longer fits the button.
    const float s = std::max(1.0f, std::min(screen.x, screen.y) / 720.0f);
    // Corner colours run clockwise from the top left: blue above, purple below.
    list->AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(screen.x, screen.y), IM_COL32(28, 36, 70, 255),
                                  IM_COL32(28, 36, 70, 255), IM_COL32(70, 30, 80, 255), IM_COL32(70, 30, 80, 255));
    auto centred = [&](const std::string& text, float size, float y, ImU32 col) {
        const ImVec2 sz = font->CalcTextSizeA(size, screen.x, 0.0f, text.c_str());
        list->AddText(font, size, ImVec2((screen.x - sz.x) * 0.5f, y), col, text.c_str());
    };
    centred(card.title.empty() ? std::string("Advert") : card.title, 40.0f * s, screen.y * 0.38f,
            IM_COL32(255, 255, 255, 255));
    char line[64];
    // Rounding up shows 0.2 seconds as "1 s"; a count of 0 reads "Finished" instead.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, card.secondsLeft)));
    if (card.completed || left == 0)
        std::snprintf(line, sizeof line, "Finished");
    else
        std::snprintf(line, sizeof line, "%d s", left);
    centred(line, 26.0f * s, screen.y * 0.38f + 60.0f * s, IM_COL32(220, 220, 235, 255));
    // Progress along the bottom.
    const float done = card.seconds > 0.0f ? std::clamp(1.0f - card.secondsLeft / card.seconds, 0.0f, 1.0f) : 1.0f;
    // With 7.5 of 30 seconds left the bar fills 0.75 of the width; a card without a duration shows
    // it full.
    list->AddRectFilled(ImVec2(0, screen.y - 8.0f * s), ImVec2(screen.x * done, screen.y), IM_COL32(255, 200, 60, 255));

    const Rect& c = l.close;
    list->AddRectFilled(ImVec2(c.x, c.y), ImVec2(c.xMax(), c.yMax()), IM_COL32(240, 240, 240, 235), 8.0f * s);
    const char* label = card.completed ? "Close" : "Close x";
    const float size = 22.0f * s;
    const ImVec2 sz = font->CalcTextSizeA(size, c.width, 0.0f, label);
    list->AddText(font, size, ImVec2(c.x + (c.width - sz.x) * 0.5f, c.y + (c.height - sz.y) * 0.5f),
                  IM_COL32(30, 30, 30, 255), label);
}
