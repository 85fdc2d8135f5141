// AllSurfaceVariants.h -- every combination of the surface program's variant switches.
#pragma once

#include <vector>

#include "platform/desktop/ShaderSources.h"

// Builds all 32 variants, 4 shadings times 8 switch masks, with shading as the outer loop: index
// 21 is shading 2 with bits 5, so textured and fog are on, cutout off.
inline std::vector<shader_sources::SurfaceVariant> AllSurfaceVariants() {
    std::vector<shader_sources::SurfaceVariant> all;
    for (int shading = 0; shading < 4; ++shading)
        for (int bits = 0; bits < 8; ++bits) {
            shader_sources::SurfaceVariant v;
            v.shading = static_cast<shader_sources::Shading>(shading);
            v.textured = (bits & 1) != 0;
            v.cutout = (bits & 2) != 0;
            v.fog = (bits & 4) != 0;
            all.push_back(v);
        }
    return all;
}
