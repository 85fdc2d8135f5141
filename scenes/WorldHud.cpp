// WorldHud.cpp -- canvases, the loading screen with its progress bar, the notice line.
#include "scenes/WorldHud.h"

#include <string>

#include "platform/core/Core.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/WidgetBuild.h"

namespace {

using WidgetBuild::MakeCanvas;
using WidgetBuild::MakeText;
using WidgetBuild::MakeWidget;

// A full-screen backdrop, the title and the bar in the lower middle.
GameObject* BuildLoading(Scene& scene, ProgressBar*& bar) {
    GameObject* loading = MakeCanvas(scene, "Loading", WorldHud::kLoadingOrder);
    GameObject* backdrop = scene.CreateObject("Backdrop", &loading->transform());
    backdrop->AddComponent<RectTransform>()->SetStretch();
    backdrop->AddComponent<Image>()->color = Color(0.10f, 0.14f, 0.20f, 1.0f);

    const Vector2 centre(0.5f, 0.5f);
    GameObject* title = MakeWidget(*backdrop, "Title", centre, Vector2(0.0f, 120.0f), Vector2(1200.0f, 120.0f));
    MakeText(*title, "Building the world", 72, Color::white());

    GameObject* track = MakeWidget(*backdrop, "Progress", centre, Vector2(0.0f, -60.0f), Vector2(1000.0f, 48.0f));
    bar = track->AddComponent<ProgressBar>();
    bar->fillColor = Color(0.36f, 0.78f, 0.34f, 1.0f);
    bar->backgroundColor = Color(0.05f, 0.06f, 0.08f, 0.9f);
    return loading;
}

}  // namespace

WorldHud WorldHud::Build(Scene& scene) {
    WorldHud hud;
    hud.canvas = MakeCanvas(scene, "Canvas", kHudOrder);
    hud.controls = MakeCanvas(scene, "Cf2", kHudOrder)->GetComponent<Canvas>();
    hud.loading = BuildLoading(scene, hud.progress);

    GameObject* notices = MakeCanvas(scene, "Notices", kNoticeOrder);
    // Across the screen less a margin, under the top band where the bag's corner, the minimap and
    // the fight's bars stand, so that a notice hides none of them.
    GameObject* line = MakeWidget(*notices, "Notice", Vector2(0.5f, 1.0f), Vector2(0.0f, -360.0f), Vector2(0.0f, 110.0f));
    auto* across = line->GetComponent<RectTransform>();
    across->anchorMin = Vector2(0.0f, 1.0f);
    across->anchorMax = Vector2(1.0f, 1.0f);
    across->sizeDelta = Vector2(-80.0f, 110.0f);
    line->AddComponent<Image>()->color = Color(0.55f, 0.12f, 0.10f, 0.85f);
    hud.noticePanel = line;
    hud.notice = MakeText(*line, "", 34, Color::white());
    return hud;
}
