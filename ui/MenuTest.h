// MenuTest.h -- the menu's shadows toggle and its start of the world with the choice stored.
#pragma once

#include "platform/core/Component.h"

class MenuTest : public Component {
public:
    bool toogle_ = true;

    // The toggle's handler.
    void OnStart();
    // Stores "Shadow" (1 on, 0 off) and loads the world scene.
    void On_load();
};
