// BlocksText.h -- the "Blocks" text written straight from the builder's edit lists.
#pragma once

#include <cstdint>
#include <string>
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
};
