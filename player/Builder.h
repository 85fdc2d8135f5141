// Builder.h -- the player's block editing (aim, removal, placement) and the saving of the world's edits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/math/Vector3.h"
#include "platform/routine/Routine.h"
#include "world/BlockDirection.h"
#include "world/Vector3i.h"
#include "player/BlocksText.h"
#include "player/EditReplay.h"
#include "player/MyBlocks.h"

class Block;
class BlockSet;
class CharacterCollider;
class GameObject;
class Map;
class Transform;
class WorldGenerator;

// On the player's object. The terrain is never saved (it comes back from the world seeds); what
// is saved is the player's position and the chronological list of every edit, which is replayed
// onto the regenerated terrain once loading ends and again after every column built in play.
// Mouse button 0 removes the aimed block, button 1 places the selected type against the aimed face.
class Builder : public Component {
public:
    static constexpr float kAimDistance = 10.0f;
    // Our rule, so that a crash loses at most this much play: every this many seconds of play
    // (game time, which stands still while paused) the world is saved when anything changed
    // since the last save (an edit, the player's position, the tree record).
    static constexpr double kAutosaveSeconds = 30.0;

    // Editor: the template of the aim marker. Our choice: the template and the copy made of it at
    // creation are two fields, `cursorTemplate` and `cursor`.
    PrefabRef cursorTemplate;
    Ref<GameObject> cursor;
    // The camera among the player's children, found at creation.
    Ref<Transform> cameraTrans;
    // On the same object, found at creation.
    Ref<CharacterCollider> characterCollider;
    // The scene's map, found at creation.
    Ref<Map> map;
    // The type to place; none places nothing. Chosen in the inventory window.
    Block* selectedBlock = nullptr;
    // The edit list: four parallel lists, entry k of each describing the k-th edit.
    std::vector<std::string> names_blocks;
    std::vector<Vector3> blocks_coord;
    std::vector<bool> set_destr;
    std::vector<int32_t> blocks_dir;
    MyBlocks mb;
    std::string json_string;
    // Copies of the four lists, refreshed after every edit and before every replay.
    std::vector<std::string> name_blocks_now;
    std::vector<Vector3> blocks_pos_now;
    std::vector<bool> set_destr_now;
    std::vector<int32_t> blocks_dir_now;
    Ref<BlockSet> bs;
    // The saved player position; (0, 100, 0) until a save is read. The world generator loads
    // the columns around it.
    static inline Vector3 player_save_pos{0.0f, 100.0f, 0.0f};
    // Editor: the object carrying the WorldGenerator.
    Ref<GameObject> world_gen;
    // Every replay runs the whole list as ReplayEdits does, each rewritten cell with its own light
    // repair and all in one frame: the plain form, kept as the reference the usual replays
    // (ReplayEditsOnce, ReplayChanges) are checked against. Off in the game.
    bool replay_whole_list = false;
    // A column replay rewrites cells in batches of kReplayCellsPerBatch (one light repair each)
    // until kReplayCellsPerFrame cells were rewritten in the frame or its batches have marked
    // kReplayChunksPerFrame chunks for a rebuild (each costs some 150 microseconds in the frame
    // after), and goes on in the next frame, so that a walk into densely built ground keeps its
    // frame time.
    static constexpr size_t kReplayCellsPerBatch = 4;
    static constexpr size_t kReplayCellsPerFrame = 8;
    static constexpr uint64_t kReplayChunksPerFrame = 6;

    // Reads the saved edits and position (an unreadable "Blocks" text is set aside and read as
    // none; a position outside WorldBounds reads as the start position), finds the camera, the collider and the map, and places a copy of the cursor.
    void Awake() override;
    // Takes the block set from the map when the map woke after this component.
    void Start() override;
    // Removal on button 0, then placement on button 1, then the cursor; then the autosave.
    void Update() override;
    // Going to the background saves; coming back does nothing.
    void OnApplicationPause(bool paused) override;

    // Said once per world when the player places with no block type chosen yet; the HUD's notice
    // takes it (TakeHint), so that the click is not silently lost.
    static constexpr const char* kChooseBlockHint = "Choose a block with E";
    // The hint waiting to be shown, cleared by the call; "" when none.
    static std::string TakeHint();

    void SetSelectedBlock(Block* block) { selectedBlock = block; }
    Block* GetSelectedBlock() const { return selectedBlock; }
    // The aimed cell: just inside the block hit (inside) or just in front of its face, within
    // kAimDistance of the camera along its forward direction; none without a hit.
    std::optional<Vector3i> GetCursor(bool inside) const;
    // The same aim from any camera (the bag's summon aims as the builder does).
    static std::optional<Vector3i> CursorFrom(const Map& map, const Transform& camera, bool inside);
    // The horizontal facing of `direction`: along z when |z| >= |x|, else along x.
    static BlockDirection GetDirection(Vector3 direction);
    static int32_t DirectionSerialize(BlockDirection direction);
    static BlockDirection DirectionDEserialize(int32_t stored);

    // Saves the trees (through the world generator), then the edits and the player's position.
    void Save_butt();
    // Loads the main menu; saves nothing.
    void menuSave();
    // Clears the whole store but the coin count and the world size "StartSize" (so the new world
    // loads as far as the old one; without a stored size, the menu's default 3), and loads the
    // game scene again.
    void New_World_button();

    // Replay after a column was built: waits 1.5 s (and for a replay still running), then places
    // within 80 cells (x) and 85 cells (z) of the player, as ReplayChanges does, spread over
    // frames (kReplayCellsPerFrame, kReplayChunksPerFrame).
    Routine load_new_chunk();
    // Replay at the end of loading: places within 100 cells (ReplayEditsOnce), then moves the
    // player to the saved position.
    Routine blocks_LOADING();
    // Told by the world generator when a column's generation starts and when its writes end.
    void ColumnWritten(int cx, int cz) { edit_replay_.ColumnWritten(cx, cz); }
    // True while a column replay is spread over frames.
    bool Replaying() const { return replaying_; }
    // Column replays finished since creation, and the cells they rewrote.
    int ColumnReplays() const { return column_replays_; }
    size_t ReplayedCells() const { return replayed_cells_; }

    // The removal of step 1 at cell c: records it and empties the cell.
    void RemoveBlock(Vector3i c);
    // The placement of step 2 at cell c; false when refused (inside the capsule) or when no type
    // is selected.
    bool PlaceBlock(Vector3i c);
    // Every edit, in list order, onto the map: removals everywhere, placements only strictly
    // inside the window of half sizes (halfX, halfZ) around the player's position. A cell that
    // already holds what an edit writes is not rewritten; edits whose cell lies outside
    // WorldBounds are skipped (and kept in the list).
    void ReplayEdits(float halfX, float halfZ);
    // Leaves every cell as ReplayEdits would, visiting each edited cell once, rewriting only the
    // cells that differ and repairing light once per chunk of them.
    void ReplayEditsOnce(float halfX, float halfZ);
    // Leaves every cell as ReplayEdits would, given that the last replay did: visits only the
    // cells of columns generated since (ColumnWritten), the cells edited since, and those that
    // entered or left the window since; in one go. Answers the cells rewritten.
    size_t ReplayChanges(float halfX, float halfZ);
    size_t EditCount() const { return names_blocks.size(); }
    // Something an autosave would write differs from the last save (or from what was read).
    bool HasUnsavedChanges() const;

private:
    static inline std::string pending_hint_;
    bool hinted_choose_ = false;
    void AppendEdit(std::string name, Vector3i cell, bool placed, int32_t direction);
    // Appends the entries the copies lack (after an edit) or copies the lists whole (replays).
    void RefreshArrays(bool whole);
    void ReadSave();
    // The facing every edit records: toward the player (the player's back direction).
    BlockDirection FacingPlayer() const;
    void Autosave();
    WorldGenerator* Generator() const;
    void NoteSaved();
    EditReplay::Edits Edits() const;
    EditReplay::Window WindowAround(float halfX, float halfZ) const;
    const BlockSet* Set() const;

    // What the last save (or the read save) held, for HasUnsavedChanges.
    size_t saved_edits_ = 0;
    Vector3 saved_position_;
    size_t saved_trees_ = 0;
    // Seconds of play since the last autosave check.
    double autosave_clock_ = 0.0;
    // The load replay has not yet put the player at the saved position: saving now would store
    // the loading position.
    bool load_replay_pending_ = false;
    EditReplay edit_replay_;
    // The saved text of the edits written so far, so that a save writes only the new ones.
    BlocksText blocks_text_;
    bool replaying_ = false;
    int column_replays_ = 0;
    size_t replayed_cells_ = 0;
};
