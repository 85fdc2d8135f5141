// Visible.h -- the second visibility flag, kept like CheckRender's (main camera only).
#pragma once

#include "platform/core/Component.h"

class Visible : public Component {
public:
    bool visible = false;

    void OnBecameVisible() override { visible = true; }
    void OnBecameInvisible() override { visible = false; }
};
