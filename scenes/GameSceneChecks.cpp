// GameSceneChecks.cpp -- what the scene-build check asks of each component the scenes fill.
#include "scenes/GameScenes.h"

#include "creatures/BattleAwards.h"
#include "creatures/PlayerAI.h"
#include "creatures/SOAllMoblets.h"
#include "creatures/SpawnController.h"
#include "economy/Bag.h"
#include "economy/Boxes.h"
#include "economy/ShopScript.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Camera.h"
#include "scenes/FighterClips.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "ui/GUIManager.h"
#include "ui/MapCamera.h"
#include "ui/MenuGL.h"
#include "ui/MenuFocus.h"
#include "ui/PersChoose.h"
#include "world/Block.h"
#include "world/BlockSet.h"
#include "worldgen/WorldGenerator.h"

// Registers, per component type, a function that reports the fields a scene builder left empty or
// short. RegisterScenes calls this before it registers the builders, and in debug builds
// SceneCheck::Run is called after each scene is built. The checks only read their component and
// write to the report they are handed, so one run can name several faults. The PlayerAI check also
// reaches past its component, to the controllers that FighterClips shares.
void RegisterGameSceneChecks() {
    // Skins: one texture per skin number, and the material they go on.
    SceneCheck::Register<PersChoose>("PersChoose", [](const PersChoose& p, SceneCheckReport& r) {
        r.Entries("textures", p.textures, PersChoose::kSkinCount);
        r.Reference("mat_pers", p.mat_pers != nullptr);
    });
    SceneCheck::Register<MenuGL>("MenuGL", [](const MenuGL& m, SceneCheckReport& r) {
        r.Reference("sart", static_cast<bool>(m.sart));
        r.Reference("ratee", static_cast<bool>(m.ratee));
        r.Reference("load", static_cast<bool>(m.load));
        r.Reference("warning_panel", static_cast<bool>(m.warning_panel));
        r.Reference("size_world", static_cast<bool>(m.size_world));
        // The options are looked at only when the dropdown is there; a missing size_world is
        // already reported above, and reading through it would be a null access.
        if (m.size_world) r.Entries("size_world.options", m.size_world->options, 3);
        // This one is text, so an empty string counts as the missing reference.
        r.Reference("Bundle_Id", !m.Bundle_Id.empty());
    });
    SceneCheck::Register<MenuFocus>("MenuFocus", [](const MenuFocus& f, SceneCheckReport& r) {
        r.AtLeast("panels", f.panels, 1);
    });
    // The bag: a button, a portrait pair and a class icon per index it is read by.
    SceneCheck::Register<Bag>("Bag", [](const Bag& b, SceneCheckReport& r) {
        // Counts taken from Bag's constants follow the bag when it changes. The literal 3 for
        // classes_sp and 2 for image_awards have to be kept in step by hand.
        r.Entries("buttons_array_bag", b.buttons_array_bag, Bag::kButtons);
        r.Entries("sprite_tikkits", b.sprite_tikkits, Bag::kSprites);
        r.Entries("sprite_tikkits_full", b.sprite_tikkits_full, Bag::kSprites);
        r.Entries("classes_sp", b.classes_sp, 3);
        r.Entries("tutorials", b.tutorials, Bag::kHints);
        r.Entries("image_awards", b.image_awards, 2);
    });
    // Award rows are drawn by index: each needs a name and a sprite to show.
    SceneCheck::Register<Boxes>("Boxes", [](const Boxes& box, SceneCheckReport& r) {
        // An empty list passes, as only rows that exist are checked. Name and sprite are tested
        // apart, so a row lacking both yields two faults under the same field, such as awards[2].
        for (size_t i = 0; i < box.awards.size(); ++i) {
            const std::string field = "awards[" + std::to_string(i) + "]";
            if (box.awards[i].name_of_award.empty()) r.Fail(field, "has no name");
            if (!box.awards[i].sprite_of_award) r.Fail(field, "has no sprite");
        }
    });
    SceneCheck::Register<ShopScript>("ShopScript", [](const ShopScript& shop, SceneCheckReport& r) {
        // Only the name is asked for here, and a shop without rows passes.
        for (size_t i = 0; i < shop.shop_OB.size(); ++i)
            if (shop.shop_OB[i].name.empty()) r.Fail("shop_OB[" + std::to_string(i) + "]", "has no name");
    });
    // The wild templates, one per species and form, and the bots' body meshes.
    SceneCheck::Register<SpawnController>("SpawnController", [](const SpawnController& sc, SceneCheckReport& r) {
        r.Entries("meshes", sc.meshes, SpawnController::kBotMeshes);
        r.Reference("moblets", sc.moblets != nullptr);
        // The two template lists belong to moblets, so without it there is nothing more to read;
        // the line above has already noted the fault.
        if (!sc.moblets) return;
        r.Entries("moblets._moblets_in_world_WILD", sc.moblets->_moblets_in_world_WILD, MobletNames::kCount);
        r.Entries("moblets._moblets_in_world_WILD_evolve", sc.moblets->_moblets_in_world_WILD_evolve,
                  MobletNames::kCount);
    });
    // Won bot fights: the first award and the four rows the second is drawn from; and the fighters'
    // clips, whose events the fighters wait for.
    SceneCheck::Register<PlayerAI>("PlayerAI", [](const PlayerAI& p, SceneCheckReport& r) {
        // Either part missing gives this one fault, unlike the rows of Boxes, where each part has
        // its own.
        if (p.award_points.name_of_award.empty() || !p.award_points.sprite_of_award)
            r.Fail("award_points", "needs a name and a sprite");
        for (size_t i = 0; i < p.awards_for_battle_constr.size(); ++i) {
            const AwardStruct& a = p.awards_for_battle_constr[i];
            if (a.name_of_award.empty() || !a.sprite_of_award)
                r.Fail("awards_for_battle_constr[" + std::to_string(i) + "]", "needs a name and a sprite");
        }
        // CheckTable answers with the reason a table is unfit, or with an empty string when it has
        // no complaint. It gets the whole table, after the loop above has looked at the rows one
        // by one.
        if (const std::string why = BattleAwards::CheckTable(p.awards_for_battle_constr); !why.empty())
            r.Fail("awards_for_battle_constr", why);
        // Each row names a state and the events its clip has to carry. The names repeat those
        // built in FighterClips.cpp, so a state or event renamed there must be renamed here too.
        // The medium kind's shield has no row because its clip carries no events.
        const struct {
            TypeMoblet kind;
            const char* kind_name;
            const char* state;
            // Only a view of the braced names, whose storage lives as long as clips; it must not
            // be kept after this function returns.
            std::initializer_list<std::string_view> events;
        } clips[] = {
            {TypeMoblet::mili, "mili", "attack", {"Attack"}},
            {TypeMoblet::mili, "mili", "aoe", {"Use_AOE"}},
            {TypeMoblet::medium, "medium", "cone", {"Medium_Attack_Start"}},
            {TypeMoblet::medium, "medium", "aoe", {"Use_AOE"}},
            {TypeMoblet::range, "range", "attack", {"FireBallInst", "FireBallAttackEnd"}},
            {TypeMoblet::range, "range", "aoe", {"Use_AOE"}},
        };
        for (const auto& c : clips) {
            // Gives a field such as "fighter clips (mili).attack", so the fault names both kind
            // and state.
            const std::string field = std::string("fighter clips (") + c.kind_name + ")." + c.state;
            // These are the same shared controllers the fighters' templates get, so the clips are
            // tested without a fighter in the scene.
            const std::shared_ptr<const AnimatorController> controller = FighterClips::For(c.kind);
            // A missing controller and a missing state both end as null here and share one
            // message; the clip is read only in the else branch, where state is known to exist.
            const AnimatorState* state = controller ? controller->FindState(c.state) : nullptr;
            if (!state) r.Fail(field, "is missing");
            else r.ClipEvents(field, state->clip, c.events);
        }
    });
    // The HUD.
    SceneCheck::Register<GUIManager>("GUIManager", [](const GUIManager& g, SceneCheckReport& r) {
        r.Reference("panel_pause", static_cast<bool>(g.panel_pause));
        r.Reference("Cf2_panel", static_cast<bool>(g.Cf2_panel));
        r.Reference("slider", static_cast<bool>(g.slider));
        r.Reference("player_cam", static_cast<bool>(g.player_cam));
    });
    SceneCheck::Register<MapCamera>("MapCamera", [](const MapCamera& m, SceneCheckReport& r) {
        r.Reference("image_player", static_cast<bool>(m.image_player));
    });
    // The world: the block set's lists and the names terrain and trees are made of.
    SceneCheck::Register<BlockSet>("BlockSet", [](const BlockSet& b, SceneCheckReport& r) {
        r.AtLeast("atlases", b.atlases, 1);
        r.AtLeast("blockSet", b.blockSet, 1);
        // The loop goes on after a missing name, so one run reports all three if none is there.
        for (const char* name : {"Dirt", "Wood", "Leaves"})
            if (b.GetBlocks(name).empty()) r.Fail("blockSet", std::string("has no block named \"") + name + "\"");
    });
    SceneCheck::Register<WorldGenerator>("WorldGenerator", [](const WorldGenerator& w, SceneCheckReport& r) {
        // The four links are tested independently, so one missing link does not hide another.
        r.Reference("cf2", static_cast<bool>(w.cf2));
        r.Reference("loading", static_cast<bool>(w.loading));
        r.Reference("player", static_cast<bool>(w.player));
        r.Reference("build_sc", static_cast<bool>(w.build_sc));
    });
}
