// ShaderVariantTest.cpp -- every surface program variant has its own slot and its own defines.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/desktop/ShaderSources.h"
#include "tests/platform/desktop/AllSurfaceVariants.h"

namespace {

using shader_sources::SurfaceVariant;

TEST(SurfaceVariant, EachCombinationHasItsOwnKeyAndDefines) {
    std::set<int> keys;
    std::set<std::string> defines;
    for (const SurfaceVariant& v : AllSurfaceVariants()) {
        EXPECT_GE(v.key(), 0);
        EXPECT_LT(v.key(), SurfaceVariant::kCount);
        keys.insert(v.key());
        const std::string d = v.Defines();
        defines.insert(d);
        EXPECT_EQ(d.find("#define TEXTURED") != std::string::npos, v.textured);
        EXPECT_EQ(d.find("#define CUTOUT") != std::string::npos, v.cutout);
        EXPECT_EQ(d.find("#define FOG") != std::string::npos, v.fog);
    }
    EXPECT_EQ(keys.size(), 32u);      // no two variants share a program slot
    EXPECT_EQ(defines.size(), 32u);
    SurfaceVariant voxel;
    voxel.shading = shader_sources::kVoxelLight;
    EXPECT_NE(voxel.Defines().find("#define SHADING_VOXEL\n"), std::string::npos);
}

}  // namespace
