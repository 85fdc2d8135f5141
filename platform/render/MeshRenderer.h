// MeshRenderer.h -- draws the mesh of the MeshFilter on the same object, one material per submesh.
#pragma once

#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

class MeshFilter;
class Mesh;

class MeshRenderer : public Renderer {
public:
    // The filter on this object (looked up once, again after it is destroyed); null if none.
    MeshFilter* filter() const;
    // The filter's mesh, or null.
    Mesh* mesh() const;

    Bounds localBounds() const override;
    bool HasSomethingToDraw() const override;

private:
    mutable Ref<MeshFilter> filter_;
};
