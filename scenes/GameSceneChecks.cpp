// GameSceneChecks.cpp -- what the scene-build check asks of each component the scenes fill.
#include "scenes/GameScenes.h"

#include "platform/render/Camera.h"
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
        if (m.size_world) r.Entries("size_world.options", m.size_world->options, 3);
        r.Reference("Bundle_Id", !m.Bundle_Id.empty());
    });
    SceneCheck::Register<MenuFocus>("MenuFocus", [](const MenuFocus& f, SceneCheckReport& r) {
        r.AtLeast("panels", f.panels, 1);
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
        for (const char* name : {"Dirt", "Wood", "Leaves"})
            if (b.GetBlocks(name).empty()) r.Fail("blockSet", std::string("has no block named \"") + name + "\"");
    });
    SceneCheck::Register<WorldGenerator>("WorldGenerator", [](const WorldGenerator& w, SceneCheckReport& r) {
        r.Reference("cf2", static_cast<bool>(w.cf2));
        r.Reference("loading", static_cast<bool>(w.loading));
        r.Reference("player", static_cast<bool>(w.player));
        r.Reference("build_sc", static_cast<bool>(w.build_sc));
    });
}
