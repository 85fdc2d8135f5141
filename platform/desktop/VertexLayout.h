// VertexLayout.h -- the one vertex layout every surface buffer uses, set up on a vertex array.
#pragma once

// Geometry buffer: 8 floats per vertex (position, normal, uv); colour buffer: 4 normalised
// bytes per vertex; 32-bit indices. Creates the vertex array and its three buffers, records the
// layout on it and leaves it bound. Precondition: a GL context is current.
struct SurfaceBuffers {
    unsigned vao = 0;
    unsigned geometry = 0;
    unsigned colors = 0;
    unsigned indices = 0;

    void Create();
    // Deletes whatever was created; safe on buffers never created.
    void Destroy();
    bool created() const { return vao != 0; }
};
