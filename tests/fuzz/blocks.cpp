// blocks.cpp -- the "Blocks" text (edit list and player position) read by the builder as the game scene wakes it.
#include <cmath>
#include <string>
#include <vector>

#include "creatures/UnreadableSave.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "player/Builder.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/worldgen/persistence/PersistWorld.h"
#include "world/WorldBounds.h"

namespace {

// The shortest edit a text can hold is "{}," (every field at its default), so the edit list the
// reader builds never has more entries than a third of the text's bytes.
constexpr size_t kMinEditBytes = 3;

struct Edits {
    std::vector<std::string> names;
    std::vector<Vector3> cells;
    std::vector<bool> placed;
    std::vector<int32_t> dirs;
};

Edits Of(const Builder& b) { return {b.names_blocks, b.blocks_coord, b.set_destr, b.blocks_dir}; }

// Equal, or both not a number (an axis stored as null stays null).
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void CheckSameEdits(const Edits& a, const Edits& b) {
    FUZZ_CHECK(a.names == b.names && a.placed == b.placed && a.dirs == b.dirs, "a saved edit list reads back whole");
    FUZZ_CHECK(a.cells.size() == b.cells.size(), "a saved edit list keeps its length");
    for (size_t k = 0; k < a.cells.size(); ++k)
        FUZZ_CHECK(Same(a.cells[k].x, b.cells[k].x) && Same(a.cells[k].y, b.cells[k].y) &&
                       Same(a.cells[k].z, b.cells[k].z),
                   "a saved edit keeps its cell");
}

}  // namespace

BLOCKWILD_FUZZ_TARGET(blocks) {
    fuzz::QuietLog();
    const std::string text = fuzz::Text(data, size);
    ScopedSettings settings;
    Random::InitState(1);
    (void)UnreadableSave::TakeNotice();
    if (!text.empty()) Settings::SetString("Blocks", text);

    Edits read;
    {
        PersistWorld w(false);
        Builder& b = *w.builder;
        FUZZ_CHECK(Settings::GetString("Blocks") == text, "reading never changes the stored text");
        const bool refused = fuzz::KeptAside("Blocks", text);
        if (refused) {
            FUZZ_CHECK(b.names_blocks.empty(), "a refused text gives no edits");
            FUZZ_CHECK(Builder::player_save_pos == Vector3(0.0f, 100.0f, 0.0f), "a refused text keeps the start position");
        }
        FUZZ_CHECK(b.names_blocks.size() == b.blocks_coord.size() && b.names_blocks.size() == b.set_destr.size() &&
                       b.names_blocks.size() == b.blocks_dir.size(),
                   "the four edit lists stay parallel");
        FUZZ_CHECK(b.names_blocks.size() <= text.size() / kMinEditBytes, "the edit list stays proportional to the text");
        FUZZ_CHECK(Builder::player_save_pos == Vector3(0.0f, 100.0f, 0.0f) ||
                       WorldBounds::ContainsPosition(Builder::player_save_pos),
                   "the position the world loads around lies inside the world");
        if (refused || text.empty()) return 0;

        // Loading ends: the load replay writes the edits onto the map; then the game saves.
        w.EndLoadingByHand();
        w.t.Step(2);
        read = Of(b);
        b.Save_butt();
    }
    // The saved text is read again as the next game start reads it, with every edit kept.
    PersistWorld again(false);
    FUZZ_CHECK(!Settings::HasKey("Blocks.unreadable"), "the game reads its own save");
    CheckSameEdits(read, Of(*again.builder));
    return 0;
}
