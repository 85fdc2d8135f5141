// GameRecords.h -- test copies of the game's stored records, field for field, to check their texts.
#pragma once

#include <string>
#include <vector>

#include "platform/store/JsonRecord.h"

namespace game_records {

// The tree record.
struct ArrayTrees {
    Vector3 coord_tree;
    Vector2 cx_cz_pos;
};
JSON_RECORD(ArrayTrees, coord_tree, cx_cz_pos)

struct ArrayNotTrees {
    Vector2 cx_cz_not;
};
JSON_RECORD(ArrayNotTrees, cx_cz_not)

struct MyTrees {
    std::vector<ArrayTrees> trees;
    std::vector<ArrayNotTrees> not_trees;
};
JSON_RECORD(MyTrees, trees, not_trees)

// The block edits and the player position.
struct ArrayEntry {
    std::string name_block;
    Vector3 block_pos;
    bool set_destroy = false;
    int direction = 0;
};
JSON_RECORD(ArrayEntry, name_block, block_pos, set_destroy, direction)

struct MyBlocks {
    Vector3 player_pos;
    std::vector<ArrayEntry> ob;
};
JSON_RECORD(MyBlocks, player_pos, ob)

// The per-species stats; the element type is nested, as two distinct types share its name.
struct MobletStats {
    bool is_Evolve = false;
    int attack = 0;
    int health = 0;
    int speed = 0;
};
JSON_RECORD(MobletStats, is_Evolve, attack, health, speed)

struct MobletsInfo {
    struct ArrayEntry {
        std::string name;
        MobletStats stats;
    };
    std::vector<ArrayEntry> object1;
};
JSON_RECORD(MobletsInfo::ArrayEntry, name, stats)
JSON_RECORD(MobletsInfo, object1)

// The roster.
struct InventarInfo {
    int now_inv_count = 0;
    struct ArrayEntry {
        std::string name;
        bool is_alive = false;
    };
    std::vector<ArrayEntry> object1;
};
JSON_RECORD(InventarInfo::ArrayEntry, name, is_alive)
JSON_RECORD(InventarInfo, now_inv_count, object1)

}  // namespace game_records
