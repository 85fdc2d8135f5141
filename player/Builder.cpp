// Builder.cpp -- aim, removal and placement, the edit list, its saving and its two replays.
#include "player/Builder.h"

#include <cmath>

#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Ray.h"
#include "platform/store/JsonUtility.h"
#include "platform/store/Settings.h"
#include "world/Block.h"
#include "world/BlockData.h"
#include "world/BlockSet.h"
#include "world/Map.h"
#include "motion/BlockCharacterCollision.h"
#include "motion/CharacterCollider.h"
#include "motion/MapRayIntersection.h"
#include "worldgen/StoredRecord.h"
#include "worldgen/WorldGenerator.h"

namespace {

constexpr const char* kBlocksKey = "Blocks";
// The aim point is moved this far along the ray into the block hit, or back out of it.
constexpr float kAimNudge = 0.01f;
// Half sizes of the placement windows, in cells (strict bounds).
constexpr float kLoadWindow = 100.0f;
constexpr float kColumnWindowX = 80.0f;
constexpr float kColumnWindowZ = 85.0f;
constexpr double kColumnReplayDelay = 1.5;   // seconds of game time
// Loading starts high above any terrain (the highest island top is 113).
constexpr float kLoadingHeight = 100.0f;

}  // namespace

void Builder::Awake() {
    player_save_pos = Vector3(0.0f, kLoadingHeight, 0.0f);
    names_blocks.clear();
    blocks_coord.clear();
    set_destr.clear();
    blocks_dir.clear();
    ReadSave();

    if (Camera* cam = GetComponentInChildren<Camera>(true)) cameraTrans = &cam->transform();
    characterCollider = GetComponent<CharacterCollider>();
    map = FindObjectOfType<Map>();
    if (map) bs = map->GetBlockSet();
    if (cursorTemplate) {
        cursor = Instantiate(*cursorTemplate);
        // Hidden until something is aimed at (our choice for the frames before the first aim).
        cursor->SetActive(false);
    }
}

void Builder::Start() {
    if (!bs && map) bs = map->GetBlockSet();
}

void Builder::ReadSave() {
    JsonValue tree;
    MyBlocks read;
    if (!StoredRecord::Read(kBlocksKey, read, tree)) return;
    mb = std::move(read);
    json_string = Settings::GetString(kBlocksKey);
    // A position stored as null (a non-finite float) or beyond what a cell can hold is ignored:
    // without a usable player position the world loads around the default one; without a usable
    // cell an edit is dropped from the list (and from the next save).
    if (StoredRecord::IsUsablePosition(StoredRecord::Member(tree, "player_pos"), true)) {
        player_save_pos = mb.player_pos;
        transform().SetPosition(Vector3(mb.player_pos.x, kLoadingHeight, mb.player_pos.z));
    }
    const JsonValue& entries = StoredRecord::Member(tree, "ob");
    std::vector<ArrayEntry> kept;
    kept.reserve(mb.ob.size());
    for (size_t k = 0; k < mb.ob.size(); ++k) {
        if (!StoredRecord::IsUsablePosition(StoredRecord::Member(StoredRecord::Element(entries, k), "block_pos"), true))
            continue;
        ArrayEntry& e = mb.ob[k];
        names_blocks.push_back(e.name_block);
        blocks_coord.push_back(e.block_pos);
        set_destr.push_back(e.set_destroy);
        blocks_dir.push_back(e.direction);
        kept.push_back(std::move(e));
    }
    mb.ob = std::move(kept);
    // Started once the lists hold the save, so that it replays them whenever loading has ended.
    StartCoroutine(blocks_LOADING());
}

void Builder::Update() {
    // A click meant for the pause panel, the inventory window or another widget, or made while
    // paused, edits nothing behind it.
    const bool clicks_for_world = Time::timeScale > 0.0f && !Input::pointerTaken();
    if (clicks_for_world && Input::GetMouseButtonDown(0)) {
        if (const std::optional<Vector3i> c = GetCursor(true)) RemoveBlock(*c);
    }
    if (clicks_for_world && Input::GetMouseButtonDown(1)) {
        if (const std::optional<Vector3i> c = GetCursor(false)) PlaceBlock(*c);
    }
    if (GameObject* marker = cursor.get()) {
        const std::optional<Vector3i> c = GetCursor(true);
        if (c) marker->transform().SetPosition(*c);
        marker->SetActive(c.has_value());
    }
}

void Builder::OnApplicationPause(bool paused) {
    if (paused) Save_butt();
}

std::optional<Vector3i> Builder::GetCursor(bool inside) const {
    const Transform* cam = cameraTrans.get();
    const Map* m = map.get();
    if (!cam || !m) return std::nullopt;
    return CursorFrom(*m, *cam, inside);
}

std::optional<Vector3i> Builder::CursorFrom(const Map& map, const Transform& camera, bool inside) {
    const Ray ray(camera.position(), camera.forward());
    const std::optional<Vector3> hit = MapRayIntersection::Intersection(map, ray, kAimDistance);
    if (!hit) return std::nullopt;
    const Vector3 p = inside ? *hit + ray.direction * kAimNudge : *hit - ray.direction * kAimNudge;
    return Vector3i(Mathf::RoundToInt(p.x), Mathf::RoundToInt(p.y), Mathf::RoundToInt(p.z));
}

BlockDirection Builder::GetDirection(Vector3 direction) {
    if (std::abs(direction.z) >= std::abs(direction.x))
        return direction.z >= 0.0f ? BlockDirection::Z_PLUS : BlockDirection::Z_MINUS;
    return direction.x >= 0.0f ? BlockDirection::X_PLUS : BlockDirection::X_MINUS;
}

int32_t Builder::DirectionSerialize(BlockDirection direction) {
    switch (direction) {
        case BlockDirection::Z_PLUS: return 1;
        case BlockDirection::X_PLUS: return 2;
        case BlockDirection::Z_MINUS: return -1;
        case BlockDirection::X_MINUS: return -2;
    }
    return -10;
}

BlockDirection Builder::DirectionDEserialize(int32_t stored) {
    switch (stored) {
        case 2: return BlockDirection::X_PLUS;
        case -1: return BlockDirection::Z_MINUS;
        case -2: return BlockDirection::X_MINUS;
        default: return BlockDirection::Z_PLUS;
    }
}

BlockDirection Builder::FacingPlayer() const { return GetDirection(-transform().forward()); }

void Builder::RemoveBlock(Vector3i c) {
    Map* m = map.get();
    if (!m) return;
    const Block* block = m->GetBlock(c).block;
    AppendEdit(block ? block->name : std::string(), c, false, DirectionSerialize(FacingPlayer()));
    m->SetBlockAndRecompute(BlockData(), c);
}

bool Builder::PlaceBlock(Vector3i c) {
    Map* m = map.get();
    if (!m) return false;
    if (const CharacterCollider* capsule = characterCollider.get()) {
        if (BlockCharacterCollision::GetContactBlockCharacter(c, transform().position(), *capsule, true)) return false;
    }
    if (!selectedBlock) return false;
    const BlockDirection f = FacingPlayer();
    AppendEdit(selectedBlock->name, c, true, DirectionSerialize(f));
    m->SetBlockAndRecompute(BlockData(selectedBlock, f), c);
    return true;
}

void Builder::AppendEdit(std::string name, Vector3i cell, bool placed, int32_t direction) {
    names_blocks.push_back(std::move(name));
    blocks_coord.push_back(cell);
    set_destr.push_back(placed);
    blocks_dir.push_back(direction);
    RefreshArrays(false);
}

void Builder::RefreshArrays(bool whole) {
    if (whole || name_blocks_now.size() > names_blocks.size()) {
        name_blocks_now = names_blocks;
        blocks_pos_now = blocks_coord;
        set_destr_now = set_destr;
        blocks_dir_now = blocks_dir;
        return;
    }
    // The copies only ever trail the lists by the entries appended since the last refresh.
    for (size_t k = name_blocks_now.size(); k < names_blocks.size(); ++k) {
        name_blocks_now.push_back(names_blocks[k]);
        blocks_pos_now.push_back(blocks_coord[k]);
        set_destr_now.push_back(set_destr[k]);
        blocks_dir_now.push_back(blocks_dir[k]);
    }
}

void Builder::ReplayEdits(float halfX, float halfZ) {
    RefreshArrays(true);
    Map* m = map.get();
    if (!m) return;
    const BlockSet* set = bs ? bs.get() : m->GetBlockSet();
    const Vector3 p = transform().position();
    for (size_t k = 0; k < name_blocks_now.size(); ++k) {
        const Vector3 v = blocks_pos_now[k];
        // Truncated toward zero; stored cells were checked to fit an int when read.
        const Vector3i c(static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z));
        if (!set_destr_now[k]) {
            m->SetBlockAndRecompute(BlockData(), c);
            continue;
        }
        const float x = static_cast<float>(c.x);
        const float z = static_cast<float>(c.z);
        if (!(p.x - halfX < x && x < p.x + halfX && p.z - halfZ < z && z < p.z + halfZ)) continue;
        // A name the block set does not know writes an empty cell.
        Block* block = set ? set->GetBlock(name_blocks_now[k]) : nullptr;
        m->SetBlockAndRecompute(block ? BlockData(block, DirectionDEserialize(blocks_dir_now[k])) : BlockData(), c);
    }
}

void Builder::Save_butt() {
    if (GameObject* g = world_gen.get()) {
        if (WorldGenerator* generator = g->GetComponent<WorldGenerator>()) generator->Save_trees();
    }
    if (!names_blocks.empty()) {
        mb.ob.clear();
        mb.ob.reserve(names_blocks.size());
        for (size_t k = 0; k < names_blocks.size(); ++k)
            mb.ob.push_back({names_blocks[k], blocks_coord[k], set_destr[k], blocks_dir[k]});
    }
    mb.player_pos = transform().position();
    json_string = JsonUtility::ToJson(mb);
    Settings::SetString(kBlocksKey, json_string);
}

void Builder::menuSave() { SceneManager::Current().LoadScene("Menu"); }

void Builder::New_World_button() {
    const int coins = Settings::GetInt("Coins");
    Settings::DeleteAll();
    Settings::SetInt("Coins", coins);
    SceneManager::Current().LoadScene("models");
}

Routine Builder::load_new_chunk() {
    co_await WaitForSeconds(kColumnReplayDelay);
    ReplayEdits(kColumnWindowX, kColumnWindowZ);
}

Routine Builder::blocks_LOADING() {
    co_await WaitUntil([] { return WorldGenerator::load_blocks; });
    ReplayEdits(kLoadWindow, kLoadWindow);
    transform().SetPosition(player_save_pos);
}
