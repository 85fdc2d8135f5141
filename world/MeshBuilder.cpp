// MeshBuilder.cpp -- emptying the lists, submesh lists on demand, and the engine mesh made from them.
#include "world/MeshBuilder.h"

#include "platform/render/Mesh.h"

void MeshBuilder::Clear() {
    vertices.clear();
    uv.clear();
    normals.clear();
    colors.clear();
    for (auto& list : indices) list.clear();
}

std::vector<int>& MeshBuilder::GetIndices(int index) {
    const size_t wanted = static_cast<size_t>(index) + 1;
    if (indices.size() < wanted) indices.resize(wanted);
    return indices[static_cast<size_t>(index)];
}

std::shared_ptr<Mesh> MeshBuilder::ToMesh(std::shared_ptr<Mesh> mesh) const {
    if (vertices.empty()) return nullptr;
    if (!mesh) mesh = std::make_shared<Mesh>();
    mesh->Clear();
    // Copies, not moves: the lists keep their storage for the next chunk, and the mesh keeps
    // its own storage from the last rebuild.
    mesh->SetVertices(vertices);
    mesh->SetColors(colors);
    mesh->SetNormals(normals);
    mesh->SetUVs(uv);
    mesh->SetSubMeshCount(static_cast<int>(indices.size()));
    for (size_t i = 0; i < indices.size(); ++i) mesh->SetTriangles(indices[i], static_cast<int>(i));
    return mesh;
}
