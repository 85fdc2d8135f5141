// WorldGenerator.cpp -- creation, the generation passes, tree decisions and the tree record.
#include "worldgen/WorldGenerator.h"

#include <algorithm>
#include <cmath>

#include "creatures/Serial.h"
#include "platform/core/Core.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/services/Random.h"
#include "platform/store/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ProgressBar.h"
#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/ChunkRenderer.h"
#include "world/ChunkSunLightComputer.h"
#include "world/Map.h"
#include "world/WorldBounds.h"
#include "player/Builder.h"
#include "worldgen/HudState.h"
#include "worldgen/StoredRecord.h"
#include "worldgen/TreeDraw.h"

namespace {

constexpr const char* kTreesKey = "Trees";
// The bar starts at 0 of kFirstMaximum; loading then shows its work done: each column of the
// radius counts kStagesPerColumn (generated, lit, meshed), meshing in steps of its chunks.
constexpr float kFirstMaximum = 340.0f;
constexpr float kStagesPerColumn = 3.0f;
// The first loading pass counts 1; the pass after the one that counts 151 ends loading.
constexpr int32_t kLastLoadingCount = 150;
// Only a foot cell at this height or above gets a tree, with this chance.
constexpr int kLowestTreeFoot = 51;
constexpr float kTreeChance = 0.2f;

// The loading radius a stored "StartSize" may ask for: the menu writes 3 to 5, and a value
// beyond reads as the nearest bound, so that no stored number sets the work of loading.
constexpr int32_t kMaxStartSize = 5;

// Chunk column of a position, each coordinate truncated toward zero first. A position outside
// the world's bounds (a character that walked or fell out of it) counts as the nearest point
// inside, so that the conversion to int never overflows.
Vector3i ChunkOf(Vector3 p) {
    // Non-finite centres are refused before (PlayCentre); NaN reads as 0 here all the same.
    auto cell = [](float v, double lo, double hi) {
        return std::isfinite(v) ? static_cast<int>(std::clamp(static_cast<double>(v), lo, hi)) : 0;
    };
    constexpr double kEdge = WorldBounds::kHorizontal - 1;
    return Chunk::ToChunkPosition(cell(p.x, -kEdge, kEdge), cell(p.y, 0.0, WorldBounds::kHeight - 1),
                                  cell(p.z, -kEdge, kEdge));
}

}  // namespace

void WorldGenerator::Awake() {
    HudState::GameGUI_off_on = false;
    count_start_chunk = std::clamp(Settings::GetInt("StartSize"), 0, kMaxStartSize);
    load_not_end = true;
    load_blocks = false;
    Serial().StartGame();
    ch = 0;
    map = GetComponent<Map>();
    if (map) terrainGenerator = std::make_unique<TerrainGenerator>(*map);
    // The terrain generator has read or created the seeds by now.
    tree_seed_ = TreeSeed(Settings::GetFloat("First1"), Settings::GetFloat("First2"), Settings::GetInt("Perlin3D"));

    if (cf2) cf2->SetEnabled(false);
    if (loading) {
        loading->SetActive(true);
        pbp = loading->GetComponentInChildren<ProgressBar>(true);
    }
    if (pbp) pbp->Set(0.0f, kFirstMaximum);

    treeGenerator.clear();
    if (map && map->GetBlockSet()) {
        const std::vector<Block*> wood = map->GetBlockSet()->GetBlocks("Wood");
        const std::vector<Block*> leaves = map->GetBlockSet()->GetBlocks("Leaves");
        const size_t count = std::max(wood.size(), leaves.size());
        for (size_t i = 0; i < count; ++i)
            treeGenerator.emplace_back(*map, wood.empty() ? nullptr : wood[i % wood.size()],
                                       leaves.empty() ? nullptr : leaves[i % leaves.size()]);
    }

    ReadTrees();
    cam_main = Camera::main();
}

void WorldGenerator::Start() {
    if (!cam_main) cam_main = Camera::main();
}

void WorldGenerator::Update() {
    if (!building) StartCoroutine(Building());
}

void WorldGenerator::OnDestroy() { load_blocks = false; }

void WorldGenerator::ReadTrees() {
    list_trees.clear();
    list_cx_cz.clear();
    list_cx_cz_not_tree.clear();
    JsonValue tree;
    MyTrees read;
    if (!StoredRecord::Read(kTreesKey, read, tree)) return;
    trees_string = Settings::GetString(kTreesKey);
    // Entries whose coordinates were stored as null (not finite) are dropped, both lists of a
    // tree together, so that the two stay parallel.
    const JsonValue& trees = StoredRecord::Member(tree, "trees");
    for (size_t k = 0; k < read.trees.size(); ++k) {
        const JsonValue& entry = StoredRecord::Element(trees, k);
        if (!StoredRecord::IsUsablePosition(StoredRecord::Member(entry, "coord_tree"), true) ||
            !StoredRecord::IsUsablePosition(StoredRecord::Member(entry, "cx_cz_pos"), false))
            continue;
        list_trees.push_back(read.trees[k].coord_tree);
        list_cx_cz.push_back(read.trees[k].cx_cz_pos);
    }
    const JsonValue& not_trees = StoredRecord::Member(tree, "not_trees");
    for (size_t k = 0; k < read.not_trees.size(); ++k) {
        const JsonValue& entry = StoredRecord::Element(not_trees, k);
        if (!StoredRecord::IsUsablePosition(StoredRecord::Member(entry, "cx_cz_not"), false)) continue;
        list_cx_cz_not_tree.push_back(read.not_trees[k].cx_cz_not);
    }
    my_trees = std::move(read);
}

Routine WorldGenerator::Building() {
    building = true;
    if (ch <= kLastLoadingCount) {
        ++ch;
        const Vector3i c = ChunkOf(Builder::player_save_pos);
        // The builder has read the saved position by the first pass, which fixes the work.
        if (loading_columns_ == 0) {
            loading_columns_ = std::max(1, UnbuiltWithin(c.x, c.z, count_start_chunk));
            ShowColumnWork(0.0f);
        }
        const std::optional<Vector3i> column = columnMap.GetClosestEmptyColumn(c.x, c.z, count_start_chunk);
        if (!column) {
            ShowLoadingWork(kStagesPerColumn * static_cast<float>(loading_columns_));
            building = false;
            co_return;
        }
        columnMap.SetBuilt(column->x, column->z);
        if (cf2) cf2->SetEnabled(false);
        if (loading) loading->SetActive(true);
        co_await MakeColumn(column->x, column->z);
        building = false;
        co_return;
    }

    if (load_not_end) {
        ShowLoadingWork(kStagesPerColumn * static_cast<float>(loading_columns_));
        load_blocks = true;
        loading_end_frame_ = Time::frameCount;
        if (build_sc) build_sc->StartCoroutine(build_sc->load_new_chunk());
        load_not_end = false;
        Show_ADS(false, loading.get(), cf2.get());
    }

    Vector3 centre;
    if (!PlayCentre(centre) || !std::isfinite(centre.x) || !std::isfinite(centre.z)) {
        building = false;
        co_return;
    }
    const Vector3i c = ChunkOf(centre);
    const std::optional<Vector3i> column = columnMap.GetClosestEmptyColumn(c.x, c.z, 1);
    if (!column) {
        building = false;
        co_return;
    }
    columnMap.SetBuilt(column->x, column->z);
    co_await MakeColumn(column->x, column->z);
    if (build_sc) build_sc->StartCoroutine(build_sc->load_new_chunk());
    building = false;
}

bool WorldGenerator::PlayCentre(Vector3& centre) {
    Transform* bot1 = pe_bot1.get();
    Transform* bot2 = pe_bot2.get();
    if (bot1 && bot2) {
        centre = Random::Range(0, 2) == 0 ? bot1->position() : bot2->position();
        return true;
    }
    if (Camera* cam = cam_main.get()) {
        centre = cam->transform().position();
        return true;
    }
    if (GameObject* p = player.get()) {
        centre = p->transform().position();
        return true;
    }
    return false;
}

Routine WorldGenerator::MakeColumn(int cx, int cz) {
    ++columns_built_;
    // The builder's replays revisit the edits of the columns terrain was written into.
    if (build_sc) build_sc->ColumnWritten(cx, cz);
    co_await GenerateColumn(cx, cz);
    ShowColumnWork(1.0f);
    co_await NextFrame();
    if (Map* m = map.get()) {
        ChunkSunLightComputer::ComputeRays(*m, cx, cz);
        ChunkSunLightComputer::Scatter(*m, columnMap, cx, cz);
        if (terrainGenerator) terrainGenerator->GeneratePlants(cx, cz);
    }
    if (build_sc) build_sc->ColumnWritten(cx, cz);
    ShowColumnWork(2.0f);
    co_await BuildColumn(cx, cz);
    if (load_not_end) ++loading_columns_done_;
    ShowColumnWork(0.0f);
}

int WorldGenerator::UnbuiltWithin(int cx, int cz, int radius) {
    int count = 0;
    for (int z = cz - radius; z <= cz + radius; ++z)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if ((x - cx) * (x - cx) + (z - cz) * (z - cz) <= radius * radius && !columnMap.IsBuilt(x, z)) ++count;
    return count;
}

void WorldGenerator::ShowColumnWork(float stagesDone) {
    if (!load_not_end) return;
    ShowLoadingWork(kStagesPerColumn * static_cast<float>(loading_columns_done_) + stagesDone);
}

void WorldGenerator::ShowLoadingWork(float done) {
    if (!pbp) return;
    const float whole = kStagesPerColumn * static_cast<float>(std::max(1, loading_columns_));
    pbp->Set(std::min(done, whole), whole);
}

Routine WorldGenerator::GenerateColumn(int cx, int cz) {
    if (terrainGenerator) co_await terrainGenerator->Generate(cx, cz);
    co_await NextFrame();
    DecideTree(cx, cz);
}

void WorldGenerator::DecideTree(int cx, int cz) {
    Map* m = map.get();
    if (!m) return;
    const int x = cx * Chunk::SIZE_X + Chunk::SIZE_X / 2;
    const int z = cz * Chunk::SIZE_Z + Chunk::SIZE_Z / 2;
    const int y = m->GetMaxY(x, z) + 1;
    // Drawn from the seeds and the column rather than the random source, so that a tree restored
    // from the record has the wood and leaves it was first planted with.
    const int i = DrawTreeGenerator(tree_seed_, cx, cz, static_cast<int>(treeGenerator.size()));
    const BlockData below = m->GetBlock(x, y - 1, z);
    const BlockData at = m->GetBlock(x, y, z);
    x_y_z_ = Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    cx_cz_ = Vector2(static_cast<float>(cx), static_cast<float>(cz));
    TreeGenerator* generator = treeGenerator.empty() ? nullptr : &treeGenerator[static_cast<size_t>(i)];

    if (!Contains(list_cx_cz, cx_cz_) && !Contains(list_cx_cz_not_tree, cx_cz_)) {
        if (below.IsEmpty() || below.block->name != "Dirt") return;
        const float r = Random::value();
        if (r >= kTreeChance || y < kLowestTreeFoot) {
            list_cx_cz_not_tree.push_back(cx_cz_);
            return;
        }
        if (generator) generator->GenerateTree(x, y, z);
        list_cx_cz.push_back(cx_cz_);
        list_trees.push_back(x_y_z_);
        return;
    }
    if (Contains(list_trees, x_y_z_) && at.IsEmpty() && generator) generator->GenerateTree(x, y, z);
}

Routine WorldGenerator::BuildColumn(int cx, int cz) {
    Map* m = map.get();
    if (!m) co_return;
    const int minY = m->GetChunks().GetMinY();
    const int maxY = m->GetChunks().GetMaxY();
    for (int cy = minY; cy < maxY; ++cy) {
        // The map may have been left behind by a scene change while this routine waited.
        m = map.get();
        if (!m) co_return;
        Chunk* chunk = m->GetChunk(Vector3i(cx, cy, cz));
        if (!chunk) continue;
        chunk->GetChunkRendererInstance()->SetDirty();
        ++chunks_meshed_;
        ShowColumnWork(2.0f + static_cast<float>(cy - minY + 1) / static_cast<float>(maxY - minY));
        co_await NextFrame();
    }
}

void WorldGenerator::Save_trees() {
    my_trees.trees.clear();
    my_trees.not_trees.clear();
    my_trees.trees.reserve(list_trees.size());
    for (size_t k = 0; k < list_trees.size(); ++k)
        my_trees.trees.push_back({list_trees[k], k < list_cx_cz.size() ? list_cx_cz[k] : Vector2()});
    my_trees.not_trees.reserve(list_cx_cz_not_tree.size());
    for (const Vector2& column : list_cx_cz_not_tree) my_trees.not_trees.push_back({column});
    trees_string = JsonUtility::ToJson(my_trees);
    Settings::SetString(kTreesKey, trees_string);
}

void WorldGenerator::Show_ADS(bool /*go*/, GameObject* loadingScreen, Canvas* controls) {
    HudState::GameGUI_off_on = true;
    if (loadingScreen) loadingScreen->SetActive(false);
    if (controls) controls->SetEnabled(true);
    if (bag.GameIsStart) bag.GameIsStart();
    if (sc.Spawn_BotPlayers) sc.Spawn_BotPlayers();
    if (sc.SpawnWildMoblets) sc.SpawnWildMoblets();
}

bool WorldGenerator::Contains(const std::vector<Vector2>& list, Vector2 v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

bool WorldGenerator::Contains(const std::vector<Vector3>& list, Vector3 v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}
