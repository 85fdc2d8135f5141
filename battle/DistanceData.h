// DistanceData.h -- what the ranged fighter's reach test found.
#pragma once

struct DistanceData {
    float distance = 0.0f;
    bool angle_can_attack = false;
    bool distance_can_attack = false;
    bool block_can_attack = false;
};
