// HudLayoutTest.cpp -- everything the world scene shows at once while playing and while fighting,
// on a landscape and a portrait phone screen: all of it on the screen and nothing over anything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/PlayerAI.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Builder.h"
#include "tests/scenes/WorldSceneFixture.h"
#include "ui/InventoryGUI.h"
#include "world/BlockSet.h"

namespace {

struct Shown {
    std::string name;
    Rect rect;
};

// What draws on the screen this frame: the shown top-level widgets of every root canvas over the
// screen, the minimap's viewport, and the immediate-mode GUI's boxes, windows, pictures and labels.
std::vector<Shown> OnScreen(WorldSceneFixture& w, Vector2 screen) {
    std::vector<Shown> out;
    for (Canvas* c : w.scene().FindObjectsOfType<Canvas>()) {
        if (!c->enabled() || !c->isRootCanvas() || c->renderMode != RenderMode::ScreenSpaceOverlay) continue;
        for (Transform* t : c->transform().children()) {
            GameObject& g = t->gameObject();
            if (!g.activeInHierarchy() || (!g.GetComponent<Graphic>() && !g.GetComponent<ProgressBar>())) continue;
            if (const std::optional<Rect> r = w.ui->ScreenRectOf(g)) out.push_back({c->gameObject().name + "/" + g.name, *r});
        }
    }
    if (GameObject* map = w.scene().Find("Map Camera")) {
        const Rect r = map->GetComponent<Camera>()->pixelRect();
        out.push_back({"minimap", Rect(r.x, screen.y - r.y - r.height, r.width, r.height)});
    }
    // What a box or window holds is part of it.
    std::vector<Rect> holders;
    auto held = [&holders](const Rect& r) {
        for (const Rect& h : holders)
            if (r.x >= h.x && r.y >= h.y && r.xMax() <= h.xMax() && r.yMax() <= h.yMax()) return true;
        return false;
    };
    for (const GuiCommand& cmd : w.ui->lastGuiFrame().commands) {
        if (cmd.type == GuiCommandType::ScrollView || held(cmd.rect)) continue;
        out.push_back({"gui:" + cmd.text, cmd.rect});
        if (cmd.type == GuiCommandType::Box || cmd.type == GuiCommandType::Window) holders.push_back(cmd.rect);
    }
    return out;
}

void ExpectApart(const std::vector<Shown>& shown, Vector2 screen) {
    for (size_t i = 0; i < shown.size(); ++i) {
        const Rect& r = shown[i].rect;
        EXPECT_GE(r.x, -0.5f) << shown[i].name;
        EXPECT_GE(r.y, -0.5f) << shown[i].name;
        EXPECT_LE(r.xMax(), screen.x + 0.5f) << shown[i].name;
        EXPECT_LE(r.yMax(), screen.y + 0.5f) << shown[i].name;
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(r.Overlaps(shown[j].rect)) << shown[i].name << " overlaps " << shown[j].name;
    }
}

bool Has(const std::vector<Shown>& shown, const std::string& name) {
    for (const Shown& s : shown)
        if (s.name == name) return true;
    return false;
}

}  // namespace

TEST(HudLayout, PlayingAndFightingScreensFitLandscapeAndPortraitWithoutOverlap) {
    for (const Vector2 screen : {Vector2(1280.0f, 720.0f), Vector2(720.0f, 1280.0f)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
        WorldSceneFixture w;
        Screen::width = static_cast<int>(screen.x);
        Screen::height = static_cast<int>(screen.y);
        Camera::SetScreenSize(Screen::width, Screen::height);
        w.ui->SetScreenSize(screen);
        w.Load();
        ASSERT_TRUE(w.StepUntilLoaded());
        w.Step(3);
        PlayerAI* controller = w.Find<PlayerAI>();
        // A chosen block: its preview and name at the bottom.
        w.Tagged("Player")->GetComponent<Builder>()->SetSelectedBlock(w.Find<InventoryGUI>()->blockSet->GetBlock("Glass"));
        GameObject* notice = &w.scene().Find("Notices")->transform().GetChild(0)->gameObject();

        // Playing, with each of the prompts and a notice in turn.
        for (GameObject* extra : {controller->startFightImage.get(), controller->startCatchImage.get(), notice}) {
            SCOPED_TRACE(extra->name);
            extra->SetActive(true);
            w.Step();
            const std::vector<Shown> shown = OnScreen(w, screen);
            EXPECT_TRUE(Has(shown, "Bag Canvas/Bag Button"));
            EXPECT_TRUE(Has(shown, "minimap"));
            EXPECT_TRUE(Has(shown, "gui:Glass"));
            ExpectApart(shown, screen);
            extra->SetActive(false);
        }

        // Fighting: the bars over the world, the prompts gone.
        controller->fight_canvas->SetEnabled(true);
        w.Step();
        const std::vector<Shown> fighting = OnScreen(w, screen);
        EXPECT_TRUE(Has(fighting, "FightHud/HpPlayerPortrait"));
        EXPECT_TRUE(Has(fighting, "FightHud/HpEnemy"));
        ExpectApart(fighting, screen);

        Screen::ResetToHeadless();
        Camera::SetScreenSize(1280, 720);
    }
}
