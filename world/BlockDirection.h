// BlockDirection.h -- the horizontal direction a turned cube's forward side points to.
#pragma once

#include <cstdint>

enum class BlockDirection : uint8_t {
    Z_PLUS = 0,
    X_PLUS = 1,
    Z_MINUS = 2,
    X_MINUS = 3,
};
