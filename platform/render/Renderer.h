// Renderer.h -- base of everything drawn in the scene: materials, shadows, visibility, bounds.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"

class Material;

enum class ShadowCastingMode { Off, On };

// An enabled renderer on an active object is listed in RenderList for the window to draw and
// for VisibilitySystem to test against the main camera. The renderer's own enabled flag is the
// component's enabled()/SetEnabled().
class Renderer : public Component {
public:
    ~Renderer() override;

    // One material per submesh, in submesh order; a submesh past the end of the list is drawn
    // with the last material (none at all: the window's default material).
    std::vector<std::shared_ptr<Material>> materials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    // Among transparent surfaces of one queue, higher draws later (sprites on top).
    int sortingOrder = 0;

    // The first material, or null.
    const std::shared_ptr<Material>& material() const;
    // Replaces the first material, keeping any others.
    void SetMaterial(std::shared_ptr<Material> m);

    // True while the bounds intersect the main camera's view volume, as of the last
    // visibility pass (after the late callbacks of each frame).
    bool isVisible() const { return is_visible_; }

    // World-space box around what is drawn: localBounds() carried through the transform.
    Bounds bounds() const;
    // The same, given the world matrix of the transform's parent (identity for a root), for
    // callers that walk many renderers under one parent.
    Bounds BoundsUnder(const Matrix4x4& parentWorld) const;
    // Box in the object's own space.
    virtual Bounds localBounds() const = 0;
    // False while there is nothing to draw (no mesh, an empty mesh, no sprite): such a
    // renderer is never visible.
    virtual bool HasSomethingToDraw() const = 0;

    // The axis-aligned box around `b` carried through `m` (centre moved, extents through |m|).
    static Bounds TransformBounds(const Matrix4x4& m, const Bounds& b);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderList;
    friend class VisibilitySystem;

    bool is_visible_ = false;
    int render_slot_ = -1;
};
