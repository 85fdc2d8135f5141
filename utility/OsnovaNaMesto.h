// OsnovaNaMesto.h -- remembers its object's local position at creation and puts it back on request.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class OsnovaNaMesto : public Component {
public:
    Vector3 start_pos_osnovi;

    void Awake() override;
    void OsnovaNA();
};
