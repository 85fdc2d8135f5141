// trees.cpp -- the "Trees" record read by the world generator as the game scene wakes it.
#include <cmath>
#include <string>
#include <vector>

#include "creatures/UnreadableSave.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/worldgen/persistence/PersistWorld.h"
#include "worldgen/WorldGenerator.h"

namespace {

// The shortest entry a text can hold is "{}," (a record at its defaults), so each list the reader
// builds has at most a third as many entries as the text has bytes.
constexpr size_t kMinEntryBytes = 3;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

struct Lists {
    std::vector<Vector3> trees;
    std::vector<Vector2> columns, refused;
};

Lists Of(const WorldGenerator& g) { return {g.list_trees, g.list_cx_cz, g.list_cx_cz_not_tree}; }

}  // namespace

BLOCKWILD_FUZZ_TARGET(trees) {
    fuzz::QuietLog();
    const std::string text = fuzz::Text(data, size);
    ScopedSettings settings;
    Random::InitState(1);
    (void)UnreadableSave::TakeNotice();
    if (!text.empty()) Settings::SetString("Trees", text);

    Lists read;
    {
        PersistWorld w(true);
        const WorldGenerator& g = *w.generator;
        FUZZ_CHECK(Settings::GetString("Trees") == text, "reading never changes the stored text");
        const bool refused = fuzz::KeptAside("Trees", text);
        if (refused) {
            FUZZ_CHECK(g.TreeRecordSize() == 0, "a refused text gives no trees");
        }
        FUZZ_CHECK(g.list_trees.size() == g.list_cx_cz.size(), "a tree's cell and column stay paired");
        FUZZ_CHECK(g.TreeRecordSize() <= text.size() / kMinEntryBytes, "the record stays proportional to the text");
        for (const Vector3& v : g.list_trees) FUZZ_CHECK(Finite(v), "a restored tree's cell is finite");
        for (const Vector2& v : g.list_cx_cz) FUZZ_CHECK(Finite(v), "a restored tree's column is finite");
        for (const Vector2& v : g.list_cx_cz_not_tree) FUZZ_CHECK(Finite(v), "a refused column is finite");
        if (refused || text.empty()) return 0;
        read = Of(g);
        w.generator->Save_trees();
    }
    // What the game saves from that record reads back to the same lists.
    PersistWorld again(true);
    FUZZ_CHECK(!Settings::HasKey("Trees.unreadable"), "the game reads its own save");
    const Lists back = Of(*again.generator);
    FUZZ_CHECK(back.trees == read.trees && back.columns == read.columns && back.refused == read.refused,
               "a saved tree record reads back whole");
    return 0;
}
