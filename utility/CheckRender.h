// CheckRender.h -- a flag that is true while the main camera draws its object.
#pragma once

#include "platform/core/Component.h"

// On an object with a renderer. "Drawn on screen" is the main camera's view only: the visibility
// system tests against Camera::main(), so the minimap camera never makes an object count as seen
// (a creature under the minimap must not offer a catch). Wild creatures and trainer bots read it.
class CheckRender : public Component {
public:
    bool visible = false;

    void OnBecameVisible() override { visible = true; }
    void OnBecameInvisible() override { visible = false; }
};
