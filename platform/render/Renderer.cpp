// Renderer.cpp -- materials, world bounds, registration.
#include "platform/render/Renderer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/RenderList.h"
#include "platform/render/WorldMatrix.h"

// Keeps a renderer's entry in RenderList in step with its enabled state and lifetime, and derives
// its world box from localBounds(). Both OnDisable and destruction remove the entry. bounds()
// walks the whole parent chain, while BoundsUnder() reuses a parent matrix the caller already has.
Renderer::~Renderer() { RenderList::Remove(this); }

const std::shared_ptr<Material>& Renderer::material() const {
    // A static null pointer gives the returned reference something lasting to refer to when the
    // list is empty.
    static const std::shared_ptr<Material> none;
    return materials.empty() ? none : materials.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    if (materials.empty())
        materials.push_back(std::move(m));
    else
        materials.front() = std::move(m);
}

Bounds Renderer::bounds() const { return TransformBounds(WorldMatrix::Of(transform()), localBounds()); }

Bounds Renderer::BoundsUnder(const Matrix4x4& parentWorld) const {
    return TransformBounds(WorldMatrix::MultiplyAffine(parentWorld, WorldMatrix::Local(transform())), localBounds());
}

Bounds Renderer::TransformBounds(const Matrix4x4& m, const Bounds& b) {
    Bounds out;
    out.center = m.MultiplyPoint3x4(b.center);
    const Vector3 e = b.extents;
    // Absolute values keep extents positive under rotation or mirroring: a quarter turn about z
    // takes (2, 1, 0) to (1, 2, 0).
    for (int row = 0; row < 3; ++row)
        out.extents[row] = std::fabs(m.at(row, 0)) * e.x + std::fabs(m.at(row, 1)) * e.y + std::fabs(m.at(row, 2)) * e.z;
    return out;
}

void Renderer::OnEnable() { RenderList::Add(this); }

void Renderer::OnDisable() {
    RenderList::Remove(this);
    // The callback is queued, not sent here; VisibilitySystem::Run delivers it. Clearing the flag
    // stops a second disable from queueing it again.
    if (is_visible_) {
        is_visible_ = false;
        RenderList::PendingInvisible().emplace_back(&gameObject());
    }
}
