// MyTrees.h -- the tree record stored under "Trees": planted trees and columns refused a tree.
#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/store/JsonRecord.h"

// A planted tree: its foot cell (world cell coordinates as floats) and its column (cx, cz).
struct ArrayTrees {
    Vector3 coord_tree;
    Vector2 cx_cz_pos;
};
JSON_RECORD(ArrayTrees, coord_tree, cx_cz_pos)

// A column (cx, cz) whose tree decision came out as no tree.
struct ArrayNotTrees {
    Vector2 cx_cz_not;
};
JSON_RECORD(ArrayNotTrees, cx_cz_not)

struct MyTrees {
    std::vector<ArrayTrees> trees;
    std::vector<ArrayNotTrees> not_trees;
};
JSON_RECORD(MyTrees, trees, not_trees)
