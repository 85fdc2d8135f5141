// GlDialectTest.cpp -- telling the context kinds apart, and the shader lines each one needs.
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/GlDialect.h"

namespace {

TEST(GlDialect, VersionStringsOfRealDriversAreToldApart) {
    struct Case { const char* version; GlDialect dialect; };
    const Case cases[] = {
        {"4.5 (Core Profile) Mesa 22.3.6", GlDialect::kDesktop},
        {"3.3.0 NVIDIA 535.104.05", GlDialect::kDesktop},
        {"OpenGL ES 3.2 Mesa 22.3.6", GlDialect::kEs},
        {"OpenGL ES 3.0 V@415.0 (GIT@663be55, I724753c5e3) (Date:06/05/20)", GlDialect::kEs},
        {"OpenGL ES-CM 1.1", GlDialect::kEs},
        {"", GlDialect::kDesktop},   // no context current: glGetString answers nothing
        {"OpenGL", GlDialect::kDesktop},
    };
    for (const Case& c : cases) EXPECT_EQ(DialectOfVersionString(c.version), c.dialect) << c.version;
}

TEST(GlDialect, EsShadersStartWithTheEsVersionAndDefaultPrecisions) {
    const std::string es = ShaderPrelude(GlDialect::kEs);
    // The version line must be the very first line of a GLSL ES shader.
    EXPECT_EQ(es.rfind("#version 300 es\n", 0), 0u);
    EXPECT_NE(es.find("precision highp float;"), std::string::npos);
    EXPECT_EQ(std::string(ShaderPrelude(GlDialect::kDesktop)), "#version 330 core\n");
    EXPECT_EQ(std::string(ImGuiGlslVersion(GlDialect::kEs)), "#version 300 es");
    EXPECT_EQ(std::string(ImGuiGlslVersion(GlDialect::kDesktop)), "#version 330 core");
}

}  // namespace
