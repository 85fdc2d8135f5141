// MyBlocks.h -- the record stored under "Blocks": the player's position and every block edit in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/store/JsonRecord.h"

// One edit: the block type placed (or the one removed), the edited cell as whole-number floats,
// placed (true) or emptied (false), and the block's serialised facing (Builder::DirectionSerialize).
struct ArrayEntry {
    std::string name_block;
    Vector3 block_pos;
    bool set_destroy = false;
    int32_t direction = 0;
};
JSON_RECORD(ArrayEntry, name_block, block_pos, set_destroy, direction)

struct MyBlocks {
    Vector3 player_pos;
    std::vector<ArrayEntry> ob;
};
JSON_RECORD(MyBlocks, player_pos, ob)
