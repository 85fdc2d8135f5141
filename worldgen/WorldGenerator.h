// WorldGenerator.h -- builds the world column by column around the player, with its loading screen and tree record.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/routine/Routine.h"
#include "world/ColumnMap.h"
#include "worldgen/MyTrees.h"
#include "worldgen/TerrainGenerator.h"
#include "worldgen/TreeGenerator.h"

class Builder;
class Camera;
class Canvas;
class GameObject;
class Map;
class ProgressBar;
class Transform;

// On the map's object, after the Map component (whose creation finds the block set the terrain
// generator needs). Loading: 151 passes, each building at most the closest unbuilt column within
// "StartSize" columns of the saved player position; then play: the closest unbuilt column within
// one column of the camera, or of one of the two fighters during a battle. One pass at a time;
// a column is generated one chunk layer per frame and its meshes are requested one chunk per frame.
// The loading bar shows the share of the loading work done (each column of the radius generated,
// lit and meshed), never falling, and full once the last of them is meshed.
class WorldGenerator : public Component {
public:
    // The bag of the progression screens; unset until that screen exists, and then skipped.
    struct BagHooks {
        std::function<void()> GameIsStart;
    };
    // The spawn controller of wild creatures and trainer bots; unset hooks are skipped.
    struct SpawnHooks {
        std::function<void()> Spawn_BotPlayers;
        std::function<void()> SpawnWildMoblets;
    };

    static constexpr int kLoadingPasses = 151;

    Ref<Map> map;
    ColumnMap columnMap;
    std::unique_ptr<TerrainGenerator> terrainGenerator;
    std::vector<TreeGenerator> treeGenerator;
    bool building = false;
    // Editor: the on-screen controls canvas, disabled while loading.
    Ref<Canvas> cf2;
    // Editor: the loading screen, holding a progress bar.
    Ref<GameObject> loading;
    int32_t ch = 0;
    // Editor: the player; the play centre when there is no main camera.
    Ref<GameObject> player;
    // True once loading has ended in the current scene; the builder's load replay waits for it.
    // Also cleared when the generator goes away, so that a reloaded scene waits afresh.
    static inline bool load_blocks = false;
    // Editor: the block builder on the player.
    Ref<Builder> build_sc;
    bool load_not_end = true;
    // Found among `loading`'s children at creation.
    Ref<ProgressBar> pbp;
    MyTrees my_trees;
    std::vector<Vector3> list_trees;
    std::vector<Vector2> list_cx_cz;
    std::vector<Vector2> list_cx_cz_not_tree;
    std::string trees_string;
    Vector2 cx_cz_;
    Vector3 x_y_z_;
    int32_t count_start_chunk = 0;
    Ref<Camera> cam_main;
    BagHooks bag;
    SpawnHooks sc;
    // The two fighters of the current battle, registered by the battle participants; a destroyed
    // one reads as unset.
    Ref<Transform> pe_bot1;
    Ref<Transform> pe_bot2;

    void Awake() override;
    // Looks for the main camera again when none existed at creation (a scene may make its
    // camera after the map).
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Save_trees();
    // Ends loading: the HUD on, the loading screen off, the controls on, then the bag's and the
    // spawners' starts. `go` is not used.
    void Show_ADS(bool go, GameObject* loadingScreen, Canvas* controls);

    Routine Building();
    Routine GenerateColumn(int cx, int cz);
    Routine BuildColumn(int cx, int cz);
    // The column's tree decision, made by GenerateColumn once the terrain stands: a first
    // decision plants (chance 0.2, foot at 51 or above) or refuses on a dirt top and records
    // either; a column decided before gets its recorded tree again when the foot cell is free.
    void DecideTree(int cx, int cz);

    // What a run report shows: the frame in which loading ended (0 while loading), the columns
    // built and the chunk meshes requested since creation.
    int LoadingEndFrame() const { return loading_end_frame_; }
    int ColumnsBuilt() const { return columns_built_; }
    int ChunksMeshed() const { return chunks_meshed_; }
    // Entries of the tree record (trees and refused columns); it only grows, so a save is due
    // when this differs from its value at the last save.
    size_t TreeRecordSize() const { return list_trees.size() + list_cx_cz_not_tree.size(); }

private:
    // After the column's cells are taken: terrain and tree, sun light, grass, meshes.
    Routine MakeColumn(int cx, int cz);
    void ReadTrees();
    // The centre of a play pass; false when there is none (no camera and no player).
    bool PlayCentre(Vector3& centre);
    // Columns within `radius` of (cx, cz) (dx^2 + dz^2 <= radius^2) not built yet.
    int UnbuiltWithin(int cx, int cz, int radius);
    // The loading bar: `stagesDone` of the current column's stages on top of the columns done;
    // nothing once loading has ended.
    void ShowColumnWork(float stagesDone);
    // Sets the bar to `done` of the whole loading work, capped there.
    void ShowLoadingWork(float done);
    static bool Contains(const std::vector<Vector2>& list, Vector2 v);
    static bool Contains(const std::vector<Vector3>& list, Vector3 v);

    // The world seeds folded for the per-column draw of the tree generator.
    uint64_t tree_seed_ = 0;
    int loading_end_frame_ = 0;
    int columns_built_ = 0;
    int chunks_meshed_ = 0;
    // The loading work: columns within the radius at the first pass, and those fully built since.
    int loading_columns_ = 0;
    int loading_columns_done_ = 0;
};
