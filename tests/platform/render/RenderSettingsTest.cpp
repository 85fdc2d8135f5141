// RenderSettingsTest.cpp -- fog falloff per mode; material queues.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace {

// Two small rules are checked against tables of cases: how much fog lets through at a distance,
// and which queue a material is drawn in. The fog settings are static and shared by the whole
// program, so that test resets them before and after. The queue comes from the blend mode until a
// custom value is set.
TEST(RenderSettings, FogVisibilityPerMode) {
    RenderSettings::Reset();
    EXPECT_FLOAT_EQ(RenderSettings::FogVisibility(1000.0f), 1.0f);   // fog off
    RenderSettings::fog = true;
    RenderSettings::fogStartDistance = 20.0f;
    RenderSettings::fogEndDistance = 80.0f;
    struct Case {
        FogMode mode;
        float distance;
        float expected;
    };
    // Linear visibility is (end - distance) / (end - start), held to 0..1: at 50 it is (80 - 50) /
    // 60 = 0.5. The exponential rows use the density that Reset() left, as the test sets none.
    const Case cases[] = {
        {FogMode::Linear, 10.0f, 1.0f},    // before the start
        {FogMode::Linear, 50.0f, 0.5f},    // halfway from 20 to 80
        {FogMode::Linear, 120.0f, 0.0f},   // past the end
        {FogMode::Exponential, 100.0f, std::exp(-1.0f)},              // density 0.01
        {FogMode::ExponentialSquared, 100.0f, std::exp(-1.0f)},       // (0.01 x 100)^2 = 1
        {FogMode::ExponentialSquared, 200.0f, std::exp(-4.0f)},
    };
    for (const Case& c : cases) {
        RenderSettings::fogMode = c.mode;
        EXPECT_NEAR(RenderSettings::FogVisibility(c.distance), c.expected, 1e-6f)
            << static_cast<int>(c.mode) << " at " << c.distance;
    }
    RenderSettings::Reset();
    EXPECT_FALSE(RenderSettings::fog);
}

TEST(Material, QueueFollowsBlendUnlessSet) {
    struct Case {
        BlendMode blend;
        int queue;
    };
    const Case cases[] = {{BlendMode::Opaque, 2000}, {BlendMode::Cutout, 2450}, {BlendMode::Transparent, 3000},
                          {BlendMode::Additive, 3000}};
    for (const Case& c : cases) EXPECT_EQ(Material(ShaderKind::Standard, c.blend).renderQueue(), c.queue);
    auto m = Material::Create(ShaderKind::VoxelLight, BlendMode::Transparent);
    // The set value replaces the 3000 that Transparent gives in the table above.
    m->customRenderQueue = 3100;
    EXPECT_EQ(m->renderQueue(), 3100);
    EXPECT_TRUE(m->isTransparent());
}

}  // namespace
