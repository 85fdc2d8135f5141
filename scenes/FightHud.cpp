// FightHud.cpp -- building the two HP bars.
#include "scenes/FightHud.h"

#include <string>

#include "platform/core/Core.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr int kFightHudOrder = 5;

// The bars stand in the top band between the bag's corner on the left and the minimap on the
// right (canvas units of the reference screen). The minimap's square follows the screen's shorter
// side, so the right reserve holds it on screens from 16:9 to 4:3 in either orientation.
constexpr float kLeftReserve = 340.0f;
constexpr float kRightReserve = 410.0f;
constexpr float kTop = 20.0f;
constexpr float kRowHeight = 70.0f;
constexpr float kRowGap = 10.0f;
constexpr float kBarHeight = 40.0f;

// Row 0 the player's, row 1 the opponent's: the portrait, then the bar to the band's right end.
void BuildBar(GameObject& canvas, const std::string& name, int row, Color fill, ProgressBar*& bar, Image*& portrait) {
    const float top = kTop + static_cast<float>(row) * (kRowHeight + kRowGap);
    GameObject* frame = canvas.scene().CreateObject(name + "Portrait", &canvas.transform());
    auto* face = frame->AddComponent<RectTransform>();
    face->anchorMin = face->anchorMax = face->pivot = Vector2(0.0f, 1.0f);
    face->sizeDelta = Vector2(kRowHeight, kRowHeight);
    face->SetAnchoredPosition(Vector2(kLeftReserve, -top));
    portrait = frame->AddComponent<Image>();
    portrait->raycastTarget = false;

    GameObject* track = canvas.scene().CreateObject(name, &canvas.transform());
    auto* rt = track->AddComponent<RectTransform>();
    rt->anchorMin = Vector2(0.0f, 1.0f);
    rt->anchorMax = Vector2(1.0f, 1.0f);
    rt->pivot = Vector2(0.0f, 1.0f);
    const float left = kLeftReserve + kRowHeight + kRowGap;
    rt->sizeDelta = Vector2(-(left + kRightReserve), kBarHeight);
    rt->SetAnchoredPosition(Vector2(left, -(top + (kRowHeight - kBarHeight) * 0.5f)));
    bar = track->AddComponent<ProgressBar>();
    bar->fillColor = fill;
    bar->portraitImage = portrait;
}

}  // namespace

FightHud FightHud::Build(Scene& scene) {
    FightHud hud;
    hud.canvas = scene.CreateObject("FightHud");
    hud.canvas->AddComponent<Canvas>()->sortingOrder = kFightHudOrder;
    BuildBar(*hud.canvas, "HpPlayer", 0, Color(0.30f, 0.80f, 0.35f, 1.0f), hud.pbp_player, hud.portrait_player);
    BuildBar(*hud.canvas, "HpEnemy", 1, Color(0.90f, 0.30f, 0.25f, 1.0f), hud.pbp_enemy, hud.portrait_enemy);
    return hud;
}
