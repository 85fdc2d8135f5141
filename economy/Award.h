// Award.h -- an award (name, sprite, count) and an award-table entry as the content tables give it.
#pragma once

#include <memory>
#include <string>

class Sprite;

struct Award {
    std::string name_of_award;
    std::shared_ptr<Sprite> sprite_of_award;
    int count = 0;
};

// One row of an award table (loot box, bot fights). `chance_of_award` is in percent; the count is
// drawn in [min, max) with max excluded.
struct AwardStruct {
    std::string name_of_award;
    std::shared_ptr<Sprite> sprite_of_award;
    float chance_of_award = 0.0f;
    int count_of_award_max = 0;
    int count_of_award_min = 0;
};
