// MobletsInfo.h -- the per-species stats record, stored as JSON under "Json".
#pragma once

#include <string>
#include <vector>

#include "creatures/MobletStats.h"
#include "platform/store/JsonRecord.h"

// Exactly MobletNames::kCount entries; entry k holds species k. Readers index it by species
// index and never search the names.
struct MobletsInfo {
    // Nested: the roster record has an element type of the same name.
    struct ArrayEntry {
        std::string name;
        MobletStats stats;
    };
    std::vector<ArrayEntry> object1;
};
JSON_RECORD(MobletsInfo::ArrayEntry, name, stats)
JSON_RECORD(MobletsInfo, object1)
