// VisibilitySystem.h -- decides each frame which renderers the main camera sees and says so.
#pragma once

#include "platform/core/EngineSystem.h"

class GameObject;

// After the late callbacks of every frame: a renderer is visible while it is enabled, on an
// active object, has something to draw, its object's layer is in the main camera's culling mask
// and its world bounds intersect the main camera's view volume. Without a main camera nothing is
// visible. A change sends OnBecameVisible / OnBecameInvisible to every component of the
// renderer's object, once per change. A visible renderer that is disabled, or whose object is
// deactivated, turns invisible (and its object is told) at the next pass; a destroyed one
// tells nobody.
class VisibilitySystem : public EngineSystem {
public:
    void AfterLateUpdate() override { Run(); }

    // One pass; the engine calls it through AfterLateUpdate, tests may call it directly.
    void Run();
    // Renderers found visible by the last pass.
    int visibleCount() const { return visible_count_; }

private:
    static void Tell(GameObject& obj, bool visible);

    int visible_count_ = 0;
};
