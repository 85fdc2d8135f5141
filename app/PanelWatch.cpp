// PanelWatch.cpp -- reading the panels' and the summoned creature's places on the screen.
#include "app/PanelWatch.h"

#include <algorithm>
#include <vector>

#include "app/Report.h"
#include "creatures/AnimalAI.h"
#include "creatures/BotsCharactersInWorld.h"
#include "creatures/MobletPlayer.h"
#include "creatures/PlayerAI.h"
#include "economy/Bag.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UISystem.h"

namespace {

// The nearest to the camera of the shown panel objects, as the UI system places it.
std::optional<Rect> NearestPanel(const std::vector<const GameObject*>& panels) {
    const UISystem* ui = UISystem::Find();
    const Camera* camera = Camera::main();
    if (!ui || !camera) return std::nullopt;
    std::optional<Rect> best;
    float best_distance = 0.0f;
    for (const GameObject* p : panels) {
        // Callers test only the panel's own switch; this also drops a panel whose parent is
        // inactive.
        if (!p || !p->activeInHierarchy()) continue;
        const std::optional<Rect> r = ui->ScreenRectOf(*p);
        if (!r) continue;
        // Nearness is distance in the world, not size on the screen.
        const float d = Vector3::Distance(p->transform().position(), camera->transform().position());
        // The first panel placed is taken without a comparison, so the 0 in best_distance is never
        // compared. On a tie the earlier panel stays.
        if (!best || d < best_distance) {
            best = r;
            best_distance = d;
        }
    }
    return best;
}

// Following: grown, out of a fight, and this near the player.
constexpr float kFollowingReach = 10.0f;

// The screen rectangle of everything the summoned creature draws, clipped to the screen; none
// when it is not following the player, or not wholly in front of the camera.
std::optional<Rect> CompanionOnScreen() {
    GameObject* g = PlayerAI::moblet_player.get();
    const Camera* camera = Camera::main();
    const UISystem* ui = UISystem::Find();
    if (!g || g->destroyPending() || !g->activeInHierarchy() || !camera || !ui) return std::nullopt;
    const MobletPlayer* mp = g->GetComponent<MobletPlayer>();
    if (!mp || !MobletPlayer::moblet_Is_ready || PlayerAI::fightIsGoing || !mp->player) return std::nullopt;
    if (Vector3::Distance(mp->player->transform().position(), g->transform().position()) > kFollowingReach)
        return std::nullopt;
    const float screen_h = ui->screenSize().y;
    // The box starts inside out, so that the first corner sets all four sides.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool any = false;
    for (Renderer* r : g->GetComponentsInChildren<Renderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        const Bounds b = r->bounds();
        for (int k = 0; k < 8; ++k) {
            // Each bit of k picks one side of the box, which gives all eight corners: k = 5
            // (binary 101) is +x, -y, +z.
            const Vector3 corner(b.center.x + ((k & 1) ? b.extents.x : -b.extents.x),
                                 b.center.y + ((k & 2) ? b.extents.y : -b.extents.y),
                                 b.center.z + ((k & 4) ? b.extents.z : -b.extents.z));
            const Vector3 s = camera->WorldToScreenPoint(corner);
            // One corner at or before the near plane drops the whole creature, since a point there
            // has no usable place on the screen.
            if (s.z <= camera->nearClipPlane) return std::nullopt;
            x0 = std::min(x0, s.x);
            x1 = std::max(x1, s.x);
            // Screen points count y from the bottom, the rectangle from the top: on a screen 720
            // high, 700 becomes 20.
            y0 = std::min(y0, screen_h - s.y);
            y1 = std::max(y1, screen_h - s.y);
            any = true;
        }
    }
    // With no active renderer the starting values are still in place and mean nothing.
    if (!any) return std::nullopt;
    const Vector2 screen = ui->screenSize();
    x0 = std::max(x0, 0.0f);
    y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, screen.x);
    y1 = std::min(y1, screen.y);
    // A creature wholly off the screen comes out of the clipping reversed: x from -50 to -10
    // becomes 0 to -10.
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

std::vector<double> AsList(const std::optional<Rect>& r) {
    // An empty list in the report stands for "not on the screen".
    if (!r) return {};
    return {r->x, r->y, r->width, r->height};
}

}  // namespace

std::optional<Rect> PanelWatch::NowOnScreen(const std::string& kind) {
    if (!Scene::HasCurrent()) return std::nullopt;
    Scene& scene = Scene::Current();
    if (kind == "bot") {
        std::vector<const GameObject*> panels;
        for (const BotsCharactersInWorld* b : scene.FindObjectsOfType<BotsCharactersInWorld>())
            if (b->canvas_bot && b->canvas_bot->activeSelf()) panels.push_back(b->canvas_bot.get());
        return NearestPanel(panels);
    }
    if (kind == "wild") {
        std::vector<const GameObject*> panels;
        for (const AnimalAI* a : scene.FindObjectsOfType<AnimalAI>())
            if (a->info && a->info->activeSelf()) panels.push_back(a->info.get());
        return NearestPanel(panels);
    }
    if (kind == "award") {
        const Bag* bag = scene.FindObjectOfType<Bag>(true);
        const UISystem* ui = UISystem::Find();
        if (!bag || !ui || !bag->panel_AwardsForBattle || !bag->panel_AwardsForBattle->activeInHierarchy())
            return std::nullopt;
        return ui->ScreenRectOf(*bag->panel_AwardsForBattle);
    }
    if (kind == "companion") return CompanionOnScreen();
    // An unknown kind gets the same answer as one that is not shown.
    return std::nullopt;
}

void PanelWatch::Render() {
    for (const char* kind : kKinds) {
        // Stored even when empty, so the report tells what the last rendered frame showed, not the
        // last place where the panel was seen.
        last_[kind] = NowOnScreen(kind);
        if (!last_[kind]) continue;
        // A new map entry counts from 0, so the count is 1 only on the first frame shown, and the
        // frame number is noted just then.
        if (++frames_[kind] == 1) first_[kind] = Time::frameCount;
    }
    const GameObject* g = PlayerAI::moblet_player.get();
    const MobletPlayer* mp = g && !g->destroyPending() ? g->GetComponent<MobletPlayer>() : nullptr;
    // The species does not depend on the creature being visible; it is cleared once there is no
    // creature or it is about to be destroyed.
    last_species_ = mp ? mp->Name : std::string();
}

void PanelWatch::AddToReport(Report& report) const {
    std::map<std::string, long long> frames, first;
    for (const char* kind : kKinds) {
        // This method is const, so it looks entries up without creating them. A kind never shown
        // reports 0 frames and -1 as its first frame.
        frames[kind] = frames_.count(kind) ? frames_.at(kind) : 0;
        first[kind] = first_.count(kind) ? first_.at(kind) : -1;
    }
    report.Set("panels_shown_frames", frames);
    report.Set("panels_first_frame", first);
    auto last = [this](const char* kind) {
        auto it = last_.find(kind);
        // A kind that was never looked at gives the same empty list as one that was not on the
        // screen.
        return AsList(it == last_.end() ? std::nullopt : it->second);
    };
    report.Set("bot_panel_rect", last("bot"));
    report.Set("wild_panel_rect", last("wild"));
    report.Set("award_panel_rect", last("award"));
    report.Set("companion_rect", last("companion"));
    report.Set("companion_species", last_species_);
}
