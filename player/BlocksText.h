// BlocksText.h -- the "Blocks" text written straight from the builder's edit lists.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"

// The text JsonUtility::ToJson writes for a MyBlocks record holding `player_pos` and the edits of
// the four parallel lists, byte for byte (field order, no white space, the serializer's own
// float form, null for a non-finite float), built without the JSON tree: a save of ten thousand
// edits is written within a frame (see BM_SaveEdits10k).
class BlocksText {
public:
    // Replaces `out`. The four lists must have the same length.
    static void Write(std::string& out, const Vector3& player_pos, const std::vector<std::string>& names,
                      const std::vector<Vector3>& cells, const std::vector<bool>& placed,
                      const std::vector<int32_t>& directions);

    // The same text for lists that only grow between calls (as the builder's do), from the
    // entries' text kept since the last call: a save of a long list costs the entries appended
    // since and one copy, not the whole list again. Lists shorter than the last ones are taken
    // as new lists; Clear() forgets them. Extend() only brings the kept text up to date (a long
    // list's first save then costs no more than the next).
    void Extend(const std::vector<std::string>& names, const std::vector<Vector3>& cells,
                const std::vector<bool>& placed, const std::vector<int32_t>& directions);
    void WriteGrown(std::string& out, const Vector3& player_pos, const std::vector<std::string>& names,
                    const std::vector<Vector3>& cells, const std::vector<bool>& placed,
                    const std::vector<int32_t>& directions);
    void Clear();

private:
    // The entries' text, comma-separated, for the first entries_count_ entries.
    std::string entries_;
    size_t entries_count_ = 0;
    std::vector<std::pair<std::string, std::string>> names_;
};
