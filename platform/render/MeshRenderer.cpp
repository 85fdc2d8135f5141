// MeshRenderer.cpp -- bounds and drawability from the filter's mesh.
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

// Answers bounds and drawability questions through the filter on the same object, cached at first
// use; null passes along each step, so a missing filter or mesh yields default bounds and nothing
// to draw.
MeshFilter* MeshRenderer::filter() const {
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    return filter_.get();
}

Mesh* MeshRenderer::mesh() const {
    MeshFilter* f = filter();
    return f ? f->mesh.get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    Mesh* m = mesh();
    return m ? m->bounds() : Bounds();
}

bool MeshRenderer::HasSomethingToDraw() const {
    Mesh* m = mesh();
    return m && m->vertexCount() > 0 && m->indexCount() > 0;
}
