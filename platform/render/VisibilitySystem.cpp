// VisibilitySystem.cpp -- the per-frame visibility pass.
#include "platform/render/VisibilitySystem.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/RenderList.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldMatrix.h"

namespace {
bool InMask(int mask, int layer) {
    if (layer < 0 || layer > 31) return true;
    return ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
}
}  // namespace

void VisibilitySystem::Tell(GameObject& obj, bool visible) {
    // By index: a callback may add components to the object.
    const auto& comps = obj.components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (visible)
            c->OnBecameVisible();
        else
            c->OnBecameInvisible();
    }
}

void VisibilitySystem::Run() {
    auto& pending = RenderList::PendingInvisible();
    if (!pending.empty()) {
        std::vector<Ref<GameObject>> batch;
        batch.swap(pending);
        for (const Ref<GameObject>& ref : batch)
            if (GameObject* g = ref.get()) Tell(*g, false);
    }

    Camera* cam = Camera::main();
    Frustum frustum;
    if (cam) frustum = Frustum::FromCamera(*cam);

    auto& slots = RenderList::RendererSlots();
    if (slots.holes) slots.Compact();
    ++slots.walking;
    int count = 0;
    // Renderers enabled one after another mostly share a parent (the chunks of the map): its
    // world matrix is worked out once for the run of them.
    const Transform* parent = nullptr;
    Matrix4x4 parent_world;
    // By index and re-reading the size: callbacks may enable (append) or disable (leave a hole).
    for (size_t i = 0; i < slots.items.size(); ++i) {
        Renderer* r = slots.items[i];
        if (!r) continue;
        bool visible = cam && r->HasSomethingToDraw() && InMask(cam->cullingMask, r->gameObject().layer);
        if (visible) {
            const Transform* p = r->transform().parent();
            if (p != parent) {
                parent = p;
                parent_world = p ? WorldMatrix::Of(*p) : Matrix4x4::identity();
            }
            visible = frustum.Intersects(r->BoundsUnder(parent_world));
        }
        if (visible) ++count;
        if (visible == r->is_visible_) continue;
        r->is_visible_ = visible;
        parent = nullptr;   // a callback may move anything
        parent_world = Matrix4x4::identity();
        Tell(r->gameObject(), visible);
    }
    --slots.walking;
    visible_count_ = count;
}
