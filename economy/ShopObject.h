// ShopObject.h -- one shop offer: its name, price in coins, amount bought and info texts.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"

class Text;

struct ShopObject {
    std::string name;
    int coast = 0;        // price in coins
    int count_buy = 0;    // amount bought
    std::vector<Ref<Text>> info_so;
};
