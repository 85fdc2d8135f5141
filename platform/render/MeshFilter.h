// MeshFilter.h -- holds the mesh that the mesh renderer on the same object draws.
#pragma once

#include <memory>

#include "platform/core/Component.h"

class Mesh;

class MeshFilter : public Component {
public:
    // Shared: several filters may hold the same mesh; null draws nothing.
    std::shared_ptr<Mesh> mesh;
};
