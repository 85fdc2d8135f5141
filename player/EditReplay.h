// EditReplay.h -- replays of the builder's edit list that rewrite only what can have changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "world/BlockData.h"
#include "world/Vector3i.h"
#include "player/EditIndex.h"

class BlockSet;
class Map;

// What a replay of the whole list leaves in a cell depends only on the cell's edits, on whether
// the cell lies in the placement window, and (for a cell outside it with no removal) on what it
// holds: inside, the cell's last edit decides; outside, any removal empties it; otherwise it is
// left alone. Between two replays that can change only for the cells of columns generation
// wrote (each with its one-cell border, which terrain writes too), for cells edited since, and
// for cells that entered or left the window; a replay here visits those alone, rewrites a cell
// only when it differs, and repairs light once per chunk of rewritten cells.
class EditReplay {
public:
    // Strict bounds around the player's position, as the builder's windows are.
    struct Window {
        Vector3 centre;
        float halfX = 0.0f;
        float halfZ = 0.0f;

        bool Contains(const Vector3i& c) const { return InX(static_cast<float>(c.x)) && InZ(static_cast<float>(c.z)); }
        bool InX(float x) const { return centre.x - halfX < x && x < centre.x + halfX; }
        bool InZ(float z) const { return centre.z - halfZ < z && z < centre.z + halfZ; }
        bool operator==(const Window& o) const {
            return centre == o.centre && halfX == o.halfX && halfZ == o.halfZ;
        }
    };
    // The builder's four parallel lists.
    struct Edits {
        const std::vector<std::string>& names;
        const std::vector<Vector3>& cells;
        const std::vector<bool>& placed;
        const std::vector<int32_t>& directions;
    };

    // Generation wrote (or is writing) terrain into chunk column (cx, cz): told when a column's
    // generation starts and again when its writes end, so that a replay running in between is
    // followed by one that sees the rest.
    void ColumnWritten(int cx, int cz);

    // Chooses the cells to revisit for a replay with `window` and takes the window as the last
    // one; the first plan (or one after the list was replaced) takes every edited cell.
    void Plan(const Edits& edits, const Window& window);
    // Every edited cell, whatever happened before.
    void PlanAll(const Edits& edits, const Window& window);
    // Rewrites the planned cells, in chunk order, until `budget` cells were written, with one
    // light repair for them all; true when the plan is done. Cells are judged as they are reached,
    // against the list as it stands then.
    bool ApplySome(Map& map, const BlockSet* set, const Edits& edits, size_t budget);
    bool Pending() const { return next_ < plan_.size(); }
    // A whole-list replay with `window` has just run: every cell is as a plan would leave it.
    void Replayed(const Edits& edits, const Window& window);

    // Cells planned by the last plan, and cells rewritten since the replay began.
    size_t PlannedCells() const { return plan_.size(); }
    size_t WrittenCells() const { return written_; }

private:
    // Takes into the index the entries appended since the last call (all of them again when the
    // list became shorter, which only a replaced list does).
    void Sync(const Edits& edits);
    // What a whole-list replay would leave in `cell`; none when it would leave the cell alone.
    std::optional<BlockData> Target(const Vector3i& cell, const BlockSet* set, const Edits& edits) const;
    void PlanWindowMove(const Window& from, const Window& to, std::vector<Vector3i>& cells) const;
    void PlanColumn(int cx, int cz, std::vector<Vector3i>& cells) const;

    EditIndex index_;
    size_t indexed_ = 0;
    // List entries that existed when the last replay was planned.
    size_t replayed_ = 0;
    std::optional<Window> last_;
    std::vector<std::pair<int, int>> written_columns_;
    // Each cell once: those of written columns and new edits, then those of the window's move,
    // each part in chunk order; cells before next_ are done.
    std::vector<Vector3i> plan_;
    size_t next_ = 0;
    Window window_;
    size_t written_ = 0;
};
