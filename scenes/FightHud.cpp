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

void BuildBar(GameObject& canvas, const std::string& name, bool left, ProgressBar*& bar, Image*& portrait) {
    const float side = left ? 1.0f : -1.0f;
    const Vector2 anchor(left ? 0.0f : 1.0f, 1.0f);
    GameObject* frame = canvas.scene().CreateObject(name + "Portrait", &canvas.transform());
    frame->AddComponent<RectTransform>()->SetAnchored(anchor, Vector2(side * 80.0f, -80.0f), Vector2(110.0f, 110.0f));
    portrait = frame->AddComponent<Image>();
    portrait->raycastTarget = false;
    GameObject* track = canvas.scene().CreateObject(name, &canvas.transform());
    track->AddComponent<RectTransform>()->SetAnchored(anchor, Vector2(side * 380.0f, -80.0f), Vector2(460.0f, 40.0f));
    bar = track->AddComponent<ProgressBar>();
    bar->fillColor = left ? Color(0.30f, 0.80f, 0.35f, 1.0f) : Color(0.90f, 0.30f, 0.25f, 1.0f);
    bar->portraitImage = portrait;
}

}  // namespace

FightHud FightHud::Build(Scene& scene) {
    FightHud hud;
    hud.canvas = scene.CreateObject("FightHud");
    hud.canvas->AddComponent<Canvas>()->sortingOrder = kFightHudOrder;
    BuildBar(*hud.canvas, "HpPlayer", true, hud.pbp_player, hud.portrait_player);
    BuildBar(*hud.canvas, "HpEnemy", false, hud.pbp_enemy, hud.portrait_enemy);
    return hud;
}
