// WorldPanelsTest.cpp -- the floating panels of a met trainer bot and a met wild creature: drawn
// where the camera sees them, over their owner's head, with their texts, and gone when they hide.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UISystem.h"
#include "tests/scenes/FightFixture.h"

namespace {

// The texts the draw list holds whose rectangles lie inside `inside`.
std::vector<std::string> TextsWithin(const std::vector<UIDrawItem>& items, const Rect& inside) {
    std::vector<std::string> out;
    for (const UIDrawItem& i : items)
        if (i.kind == UIDrawKind::Text && i.rect.x >= inside.x - 0.5f && i.rect.xMax() <= inside.xMax() + 0.5f &&
            i.rect.y >= inside.y - 0.5f && i.rect.yMax() <= inside.yMax() + 0.5f)
            out.push_back(i.text);
    return out;
}

// Every shown widget under `frame` lies inside `panel`, and no two of its shown children overlap.
void ExpectInsideWithoutOverlap(const UISystem& ui, GameObject& frame, const Rect& panel) {
    std::vector<std::pair<std::string, Rect>> seen;
    for (Transform* t : frame.transform().children()) {
        GameObject& c = t->gameObject();
        if (!c.activeInHierarchy()) continue;
        const std::optional<Rect> r = ui.ScreenRectOf(c);
        ASSERT_TRUE(r) << c.name;
        EXPECT_GE(r->x, panel.x - 0.5f) << c.name;
        EXPECT_GE(r->y, panel.y - 0.5f) << c.name;
        EXPECT_LE(r->xMax(), panel.xMax() + 0.5f) << c.name;
        EXPECT_LE(r->yMax(), panel.yMax() + 0.5f) << c.name;
        for (const auto& [name, other] : seen) EXPECT_FALSE(r->Overlaps(other)) << c.name << " overlaps " << name;
        seen.emplace_back(c.name, *r);
    }
}

// GUI y (from the top) of a world point on the main camera's screen.
float GuiY(Vector3 world) { return 720.0f - Camera::main()->WorldToScreenPoint(world).y; }

TEST(WorldPanels, AMetBotShowsItsCreaturesPortraitClassAndStatsAboveItsHeadUntilTheFight) {
    FightFixture f;
    UISystem ui;
    ui.SetScreenSize(Vector2(1280, 720));
    ASSERT_TRUE(f.Summon("Bat", Vector3(1, 52, 1)));
    BotsCharactersInWorld* bot = f.PutBot(Vector3(0, 52, 6));
    ASSERT_TRUE(bot->canvas_bot);
    f.w.Step(5);
    ASSERT_EQ(bot->_state, BotsStateMachine::lookAtPlayer);

    const std::optional<Rect> panel = ui.ScreenRectOf(*bot->canvas_bot);
    ASSERT_TRUE(panel) << "the met bot's panel is in view";
    // Centred over the bot, its lower edge above the top of its 1.8-high body.
    const Vector3 feet = bot->transform().position();
    EXPECT_NEAR(panel->center().x, Camera::main()->WorldToScreenPoint(feet).x, 2.0f);
    EXPECT_LT(panel->yMax(), GuiY(feet + Vector3(0, 1.8f, 0)));
    EXPECT_GT(panel->width, 60.0f) << "readable at this distance";

    GameObject& frame = bot->canvas_bot->transform().GetChild(0)->gameObject();
    ExpectInsideWithoutOverlap(ui, frame, *panel);
    // Speed, attack and health of the creature, each beside its name.
    const MobletStats& s = bot->stats_moblet_ThisBot;
    EXPECT_EQ(TextsWithin(ui.CollectDrawList(), *panel),
              (std::vector<std::string>{"Speed", std::to_string(s.GetSpeed()), "Attack", std::to_string(s.GetAttack()),
                                        "Health", std::to_string(s.GetHealth())}));
    EXPECT_EQ(bot->moblet_bot_sprite->sprite, f.CreatureOf(bot)->sprite_of_this_moblet);
    for (const UIDrawItem& i : ui.CollectDrawList())
        if (i.rect.Overlaps(*panel)) {
            EXPECT_GE(i.depth, 0.0f) << "drawn in the world, not over the screen";
        }

    f.w.Action();
    f.w.Step();
    ASSERT_TRUE(PlayerAI::fightIsGoing);
    EXPECT_FALSE(ui.ScreenRectOf(*bot->canvas_bot)) << "hidden for the fight";
}

TEST(WorldPanels, AMetWildCreatureShowsItsCatchChanceBesideItsPortraitAndHidesItWhenLeft) {
    struct Case {
        bool evolved;
        const char* text;
    };
    for (const Case& k : {Case{false, "Chance to catch: 50%"}, Case{true, "Chance to catch: 25%"}}) {
        SCOPED_TRACE(k.text);
        WildFixture w{21};
        UISystem ui;
        ui.SetScreenSize(Vector2(1280, 720));
        AnimalAI* animal = w.Put("Bee", Vector3(0, WildFixture::kGround, 4), k.evolved);
        w.Step();
        animal->motor->moveSpeed = 0.0f;
        w.Step(3);
        ASSERT_EQ(animal->lT, lifeTime::lookAtPlayer);
        const std::optional<Rect> panel = ui.ScreenRectOf(*animal->info);
        ASSERT_TRUE(panel);
        EXPECT_LT(panel->yMax(), GuiY(animal->transform().position() + Vector3(0, 0.8f, 0))) << "over its head";
        GameObject& frame = animal->info->transform().GetChild(0)->gameObject();
        ExpectInsideWithoutOverlap(ui, frame, *panel);
        GameObject& portrait = frame.transform().GetChild(0)->gameObject();
        ExpectInsideWithoutOverlap(ui, portrait, *panel);
        EXPECT_EQ(TextsWithin(ui.CollectDrawList(), *panel), std::vector<std::string>{k.text});

        // Walked away from: it explores again and its panel goes.
        w.player->transform().SetPosition(w.player->transform().position() + Vector3(0, 0, -40));
        w.Step(3);
        EXPECT_EQ(animal->lT, lifeTime::exploring);
        EXPECT_FALSE(ui.ScreenRectOf(*animal->info));
    }
}

}  // namespace
