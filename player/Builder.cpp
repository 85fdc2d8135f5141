// Builder.cpp -- aim, removal and placement, the edit list, its saving and its two replays.
#include "player/Builder.h"

#include <cmath>
#include <utility>

#include "audio/GameSound.h"
#include "audio/SoundMaterial.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Ray.h"
#include "platform/services/Debug.h"
#include "platform/store/JsonUtility.h"
#include "platform/store/Settings.h"
#include "world/Block.h"
#include "world/BlockData.h"
#include "world/BlockSet.h"
#include "world/ChunkRenderer.h"
#include "world/Map.h"
#include "world/WorldBounds.h"
#include "motion/BlockCharacterCollision.h"
#include "motion/CharacterCollider.h"
#include "motion/MapRayIntersection.h"
#include "player/BlocksText.h"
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
// A position this close to the saved one counts as unchanged (a body at rest settles by less).
constexpr float kMovedDistance = 0.05f;
// Loading starts high above any terrain (the highest island top is 113).
constexpr float kLoadingHeight = 100.0f;
// The world size a new world gets when none is stored: the main menu's new-game default.
constexpr int kDefaultStartSize = 3;

// The stored vector as read, with NaN on every axis the text does not hold as a number (a null,
// which is how a non-finite float was written, or a missing member), so that a save writes such
// an axis back as null instead of as the 0 the record read it as.
Vector3 AsStored(const JsonValue& object, Vector3 read) {
    auto axis = [&](const char* name, float v) {
        return StoredRecord::Member(object, name).is_number() ? v : std::nanf("");
    };
    return Vector3(axis("x", read.x), axis("y", read.y), axis("z", read.z));
}

std::string Text(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

std::string Builder::TakeHint() { return std::exchange(pending_hint_, std::string()); }

void Builder::Awake() {
    pending_hint_.clear();
    player_save_pos = Vector3(0.0f, kLoadingHeight, 0.0f);
    names_blocks.clear();
    blocks_coord.clear();
    set_destr.clear();
    blocks_dir.clear();
    blocks_text_.Clear();
    ReadSave();
    // Before the first frame: the first save after loading then writes the new edits only.
    blocks_text_.Extend(names_blocks, blocks_coord, set_destr, blocks_dir);
    saved_edits_ = names_blocks.size();
    saved_position_ = player_save_pos;
    autosave_clock_ = 0.0;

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
    // The generator has read the tree record by now: that much is saved already.
    if (const WorldGenerator* generator = Generator()) saved_trees_ = generator->TreeRecordSize();
}

void Builder::ReadSave() {
    JsonValue tree;
    MyBlocks read;
    if (!StoredRecord::Read(kBlocksKey, read, tree)) return;
    mb = std::move(read);
    json_string = Settings::GetString(kBlocksKey);
    // A position stored as null (a non-finite float), or outside the world's bounds, is ignored:
    // the world loads around the start position and the player starts there.
    const Vector3 stored_pos = AsStored(StoredRecord::Member(tree, "player_pos"), mb.player_pos);
    if (WorldBounds::ContainsPosition(stored_pos)) {
        player_save_pos = mb.player_pos;
        transform().SetPosition(Vector3(mb.player_pos.x, kLoadingHeight, mb.player_pos.z));
    } else {
        Debug::LogWarning("saved player position " + Text(stored_pos) +
                          " lies outside the world; the player starts at the start position");
    }
    // Every edit stays in the list as it was stored, so that nothing of the save is lost; one
    // whose cell lies outside the world's bounds is skipped by every replay (ReplayEdits).
    const JsonValue& entries = StoredRecord::Member(tree, "ob");
    size_t outside = 0;
    for (size_t k = 0; k < mb.ob.size(); ++k) {
        ArrayEntry& e = mb.ob[k];
        e.block_pos = AsStored(StoredRecord::Member(StoredRecord::Element(entries, k), "block_pos"), e.block_pos);
        if (!WorldBounds::ContainsStoredCell(e.block_pos)) ++outside;
        names_blocks.push_back(e.name_block);
        blocks_coord.push_back(e.block_pos);
        set_destr.push_back(e.set_destroy);
        blocks_dir.push_back(e.direction);
    }
    if (outside > 0)
        Debug::LogWarning(std::to_string(outside) + " saved block edit(s) lie outside the world and are skipped; they" +
                          " stay in the save as they were");
    // Started once the lists hold the save, so that it replays them whenever loading has ended.
    load_replay_pending_ = true;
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
        if (const std::optional<Vector3i> c = GetCursor(false)) {
            if (!selectedBlock && !hinted_choose_) {
                pending_hint_ = kChooseBlockHint;
                hinted_choose_ = true;
            }
            PlaceBlock(*c);
        }
    }
    if (GameObject* marker = cursor.get()) {
        const std::optional<Vector3i> c = GetCursor(true);
        if (c) marker->transform().SetPosition(*c);
        marker->SetActive(c.has_value());
    }
    Autosave();
}

void Builder::Autosave() {
    // Play starts when loading has ended and the player stands where the save put them.
    if (!WorldGenerator::load_blocks || load_replay_pending_) return;
    autosave_clock_ += Time::deltaTime;
    if (autosave_clock_ < kAutosaveSeconds) return;
    autosave_clock_ = 0.0;
    if (HasUnsavedChanges()) Save_butt();
}

bool Builder::HasUnsavedChanges() const {
    if (names_blocks.size() != saved_edits_) return true;
    if (Vector3::Distance(transform().position(), saved_position_) > kMovedDistance) return true;
    const WorldGenerator* generator = Generator();
    return generator && generator->TreeRecordSize() != saved_trees_;
}

WorldGenerator* Builder::Generator() const {
    GameObject* g = world_gen.get();
    return g ? g->GetComponent<WorldGenerator>() : nullptr;
}

void Builder::NoteSaved() {
    saved_edits_ = names_blocks.size();
    saved_position_ = transform().position();
    const WorldGenerator* generator = Generator();
    saved_trees_ = generator ? generator->TreeRecordSize() : 0;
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
    if (block) GameSound::At(BreakFor(MaterialOfBlock(block->name)), Vector3(c.x, c.y, c.z));
}

bool Builder::PlaceBlock(Vector3i c) {
    Map* m = map.get();
    // A cell the map cannot hold would be recorded and never shown.
    if (!m || !WorldBounds::ContainsCell(c)) return false;
    if (const CharacterCollider* capsule = characterCollider.get()) {
        if (BlockCharacterCollision::GetContactBlockCharacter(c, transform().position(), *capsule, true)) return false;
    }
    if (!selectedBlock) return false;
    const BlockDirection f = FacingPlayer();
    AppendEdit(selectedBlock->name, c, true, DirectionSerialize(f));
    m->SetBlockAndRecompute(BlockData(selectedBlock, f), c);
    GameSound::At(PlaceFor(MaterialOfBlock(selectedBlock->name)), Vector3(c.x, c.y, c.z));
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
    const BlockSet* set = Set();
    const Vector3 p = transform().position();
    for (size_t k = 0; k < name_blocks_now.size(); ++k) {
        const Vector3 v = blocks_pos_now[k];
        // Told once when the save was read; such an edit stays in the list untouched.
        if (!WorldBounds::ContainsStoredCell(v)) continue;
        const Vector3i c(static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z));
        // A cell that already holds what the edit writes is left alone: rewriting it would change
        // nothing but cost a light repair and mesh rebuilds, and every column built in play
        // replays the whole list. Emptying a cell whose chunk was never made is such a case (and
        // making the chunk would stretch the map's grid to a column that may lie anywhere within
        // the bounds); the column, once generated, gets its removal from the replay after it.
        if (!set_destr_now[k]) {
            if (m->GetBlock(c).IsEmpty()) continue;
            m->SetBlockAndRecompute(BlockData(), c);
            continue;
        }
        const float x = static_cast<float>(c.x);
        const float z = static_cast<float>(c.z);
        if (!(p.x - halfX < x && x < p.x + halfX && p.z - halfZ < z && z < p.z + halfZ)) continue;
        // A name the block set does not know writes an empty cell.
        Block* block = set ? set->GetBlock(name_blocks_now[k]) : nullptr;
        const BlockData data = block ? BlockData(block, DirectionDEserialize(blocks_dir_now[k])) : BlockData();
        if (m->GetBlock(c) == data) continue;
        m->SetBlockAndRecompute(data, c);
    }
    edit_replay_.Replayed(Edits(), WindowAround(halfX, halfZ));
}

EditReplay::Edits Builder::Edits() const { return {name_blocks_now, blocks_pos_now, set_destr_now, blocks_dir_now}; }

EditReplay::Window Builder::WindowAround(float halfX, float halfZ) const {
    return {transform().position(), halfX, halfZ};
}

const BlockSet* Builder::Set() const {
    const Map* m = map.get();
    return bs ? bs.get() : (m ? m->GetBlockSet() : nullptr);
}

void Builder::ReplayEditsOnce(float halfX, float halfZ) {
    // The copies trail the lists only by the entries appended since: bringing them up to date
    // costs those entries, not the whole list.
    RefreshArrays(false);
    Map* m = map.get();
    if (!m) return;
    edit_replay_.PlanAll(Edits(), WindowAround(halfX, halfZ));
    edit_replay_.ApplySome(*m, Set(), Edits(), SIZE_MAX);
}

size_t Builder::ReplayChanges(float halfX, float halfZ) {
    RefreshArrays(false);
    Map* m = map.get();
    if (!m) return 0;
    edit_replay_.Plan(Edits(), WindowAround(halfX, halfZ));
    edit_replay_.ApplySome(*m, Set(), Edits(), SIZE_MAX);
    return edit_replay_.WrittenCells();
}

void Builder::Save_butt() {
    if (WorldGenerator* generator = Generator()) generator->Save_trees();
    if (!names_blocks.empty()) {
        // The lists only grow, so the record is brought up to date by its new entries.
        if (mb.ob.size() > names_blocks.size()) mb.ob.clear();
        mb.ob.reserve(names_blocks.size());
        for (size_t k = mb.ob.size(); k < names_blocks.size(); ++k)
            mb.ob.push_back({names_blocks[k], blocks_coord[k], set_destr[k], blocks_dir[k]});
    }
    mb.player_pos = transform().position();
    if (names_blocks.empty())
        json_string = JsonUtility::ToJson(mb);
    else
        blocks_text_.WriteGrown(json_string, mb.player_pos, names_blocks, blocks_coord, set_destr, blocks_dir);
    Settings::SetString(kBlocksKey, json_string);
    NoteSaved();
}

void Builder::menuSave() { SceneManager::Current().LoadScene("Menu"); }

void Builder::New_World_button() {
    const int coins = Settings::GetInt("Coins");
    const int size = Settings::HasKey("StartSize") ? Settings::GetInt("StartSize") : kDefaultStartSize;
    Settings::DeleteAll();
    Settings::SetInt("Coins", coins);
    Settings::SetInt("StartSize", size);
    SceneManager::Current().LoadScene("models");
}

Routine Builder::load_new_chunk() {
    co_await WaitForSeconds(kColumnReplayDelay);
    // One replay at a time: a plan is made against the window and the cells the one before left.
    while (replaying_) co_await NextFrame();
    if (replay_whole_list) {
        ReplayEdits(kColumnWindowX, kColumnWindowZ);
        ++column_replays_;
        co_return;
    }
    RefreshArrays(false);
    if (!map) co_return;
    replaying_ = true;
    edit_replay_.Plan(Edits(), WindowAround(kColumnWindowX, kColumnWindowZ));
    for (;;) {
        Map* m = map.get();
        if (!m) break;
        RefreshArrays(false);
        // Small batches until this frame's share of cells is rewritten or enough chunks wait for
        // their rebuild in the next frame; a single one while a column is being generated, whose
        // frames are full already. Counted, not timed, so that a headless run does the same work
        // in the same frames on any machine.
        const uint64_t marks = ChunkRenderer::marks;
        const size_t written = edit_replay_.WrittenCells();
        const WorldGenerator* generator = Generator();
        const bool generating = generator && generator->building;
        bool done = false;
        do {
            done = edit_replay_.ApplySome(*m, Set(), Edits(), kReplayCellsPerBatch);
        } while (!done && !generating && edit_replay_.WrittenCells() - written < kReplayCellsPerFrame &&
                 ChunkRenderer::marks - marks < kReplayChunksPerFrame);
        if (done) break;
        co_await NextFrame();
    }
    replayed_cells_ += edit_replay_.WrittenCells();
    ++column_replays_;
    replaying_ = false;
}

Routine Builder::blocks_LOADING() {
    co_await WaitUntil([] { return WorldGenerator::load_blocks; });
    if (replay_whole_list)
        ReplayEdits(kLoadWindow, kLoadWindow);
    else
        ReplayEditsOnce(kLoadWindow, kLoadWindow);
    transform().SetPosition(player_save_pos);
    load_replay_pending_ = false;
}
