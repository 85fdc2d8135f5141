// GlDialectWindowTest.cpp -- both contexts the window can ask for (OpenGL 3.3 core and OpenGL ES
// 3.0) are what they say, and every shader the renderer can need compiles and links on each.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Core.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/Gl.h"
#include "platform/desktop/GlDialect.h"
#include "platform/desktop/ShaderProgram.h"
#include "platform/desktop/ShaderSources.h"
#include "tests/platform/desktop/AllSurfaceVariants.h"
#include "tests/platform/desktop/TestWindowOptions.h"

namespace {

using shader_sources::SurfaceVariant;

class GlDialectWindow : public testing::TestWithParam<GlDialect> {};

TEST_P(GlDialectWindow, ContextIsTheKindAskedForAndEveryProgramBuilds) {
    ASSERT_TRUE(DesktopWindow::DisplayAvailable()) << "run with SDL_VIDEODRIVER=offscreen or under Xvfb";
    WindowOptions options = TestWindowOptions(320, 320);
    options.dialect = GetParam();
    DesktopWindow window;
    ASSERT_TRUE(window.Open(options)) << window.error();
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_EQ(DialectOfVersionString(version), GetParam()) << version;
    EXPECT_EQ(CurrentGlDialect(), GetParam());

    // The renderer builds variants lazily, so a body that only one dialect accepts would show
    // first in a scene that happens to use it: build them all here.
    for (const SurfaceVariant& v : AllSurfaceVariants()) {
        ShaderProgram p;
        EXPECT_TRUE(p.Build(shader_sources::kSurfaceVertex, shader_sources::kSurfaceFragment, v.Defines()))
            << GlDialectName(GetParam()) << ", variant " << v.key() << ":\n" << v.Defines() << p.error();
    }
    ShaderProgram sky;
    EXPECT_TRUE(sky.Build(shader_sources::kSkyVertex, shader_sources::kSkyFragment)) << sky.error();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    window.Close();
}

INSTANTIATE_TEST_SUITE_P(BothDialects, GlDialectWindow, testing::Values(GlDialect::kDesktop, GlDialect::kEs),
                         [](const testing::TestParamInfo<GlDialect>& info) {
                             return std::string(info.param == GlDialect::kEs ? "Es" : "Desktop");
                         });

}  // namespace
