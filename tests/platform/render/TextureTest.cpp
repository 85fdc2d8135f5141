// TextureTest.cpp -- texel writes and reads, wrapping, sampling, versions; sprites over textures.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace {

// Textures of a few texels are written and read back, so that each expected index, wrap and blend
// can be worked out by hand. Writes reach the texel memory at once, and reads obey the wrap and
// filter modes in force at the time of the call. The version is a separate matter: for a texture
// it moves on Apply(), for a render texture on SetSize(). Sprites are checked for the arithmetic
// from texel rectangle to uv and world size.
TEST(Texture2D, StartsTransparentAndKeepsWrittenTexels) {
    Texture2D t(4, 2);
    EXPECT_EQ(t.width(), 4);
    EXPECT_EQ(t.height(), 2);
    EXPECT_EQ(t.GetPixels32().size(), 8u);
    EXPECT_EQ(t.GetPixel32(3, 1), Color32(0, 0, 0, 0));
    t.SetPixel32(3, 1, Color32(10, 20, 30, 40));
    t.SetPixel(0, 0, Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(t.GetPixel32(3, 1), Color32(10, 20, 30, 40));
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(255, 128, 0, 255));   // 0.5 x 255 = 127.5 rounds up
    // Row 0 is the bottom row: texel (3, 1) is the last one in memory.
    EXPECT_EQ(t.data()[(1 * 4 + 3) * 4 + 2], 30);
}

TEST(Texture2D, IgnoresWritesOutsideTheImage) {
    Texture2D t(2, 2);
    const std::vector<Color32> before = t.GetPixels32();
    // One point past each edge, then one far past both. Unchecked, (2, 0) would be index 0 x 2 + 2
    // = 2, which is texel (0, 1) of the next row.
    const int outside[][2] = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {1000000, 1000000}};
    for (const auto& p : outside) t.SetPixel32(p[0], p[1], Color32(255, 255, 255, 255));
    EXPECT_EQ(t.GetPixels32(), before);
    t.FillRect(1, 1, 100, 100, Color32(1, 2, 3, 4));   // only texel (1, 1) lies inside
    EXPECT_EQ(t.GetPixel32(1, 1), Color32(1, 2, 3, 4));
    EXPECT_EQ(t.GetPixel32(0, 1), Color32(0, 0, 0, 0));
    EXPECT_EQ(t.GetPixel32(1, 0), Color32(0, 0, 0, 0));
}

TEST(Texture2D, ReadsOutsideFollowTheWrapMode) {
    Texture2D t(2, 1);
    t.SetPixel32(0, 0, Color32(1, 0, 0, 255));
    t.SetPixel32(1, 0, Color32(2, 0, 0, 255));
    struct Case {
        TextureWrapMode mode;
        int x;
        uint8_t r;
    };
    // Repeat takes x modulo 2 with a result that is never negative: -1 gives texel 1, where the
    // C++ operator alone would give -1. Clamp moves 2 back to texel 1 and -7 up to texel 0.
    const Case cases[] = {
        {TextureWrapMode::Repeat, 2, 1}, {TextureWrapMode::Repeat, -1, 2}, {TextureWrapMode::Repeat, 5, 2},
        {TextureWrapMode::Clamp, 2, 2},  {TextureWrapMode::Clamp, -7, 1},
    };
    for (const Case& c : cases) {
        t.wrapMode = c.mode;
        EXPECT_EQ(t.GetPixel32(c.x, 0).r, c.r) << "x = " << c.x;
    }
    Texture2D empty;
    // Without texels there is nothing to wrap or clamp to, so the read gives transparent black.
    EXPECT_EQ(empty.GetPixel32(0, 0), Color32(0, 0, 0, 0));
}

TEST(Texture2D, SamplesNearestOrBlended) {
    Texture2D t(2, 1);
    t.wrapMode = TextureWrapMode::Clamp;
    t.SetPixel(0, 0, Color(0, 0, 0, 1));
    t.SetPixel(1, 0, Color(1, 1, 1, 1));
    t.filterMode = FilterMode::Point;
    // Point picks the texel that u x 2 falls in: 0.98 is texel 0, 1.02 is texel 1.
    EXPECT_FLOAT_EQ(t.GetPixelBilinear(0.49f, 0.5f).r, 0.0f);
    EXPECT_FLOAT_EQ(t.GetPixelBilinear(0.51f, 0.5f).r, 1.0f);
    t.filterMode = FilterMode::Bilinear;
    // u = 0.5 lies halfway between the two texel centres (0.25 and 0.75).
    EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-6f);
    // Exactly on a texel centre the neighbour has weight 0: 0.25 x 2 - 0.5 = 0.
    EXPECT_NEAR(t.GetPixelBilinear(0.25f, 0.5f).r, 0.0f, 1e-6f);
}

TEST(Texture2D, WholeImageWritesNeedTheExactSize) {
    Texture2D t(2, 2);
    // Four elements are needed; one too few and one too many are both refused.
    EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(3)));
    EXPECT_FALSE(t.SetPixels(std::vector<Color>(5)));
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(0, 0, 0, 0));
    EXPECT_TRUE(t.SetPixels(std::vector<Color>(4, Color::white())));
    EXPECT_EQ(t.GetPixel32(1, 1), Color32(255, 255, 255, 255));
}

TEST(Texture2D, ApplyPublishesANewVersion) {
    Texture2D t(1, 1);
    EXPECT_EQ(t.version(), 1u);
    t.SetPixel32(0, 0, Color32(9, 9, 9, 9));
    EXPECT_EQ(t.version(), 1u);   // pixel writes alone are not uploaded
    t.Apply();
    EXPECT_EQ(t.version(), 2u);
}

TEST(Texture2D, NegativeSizesCountAsEmpty) {
    // The width becomes 0 before the sizes are multiplied. A product of -12 turned into an
    // unsigned count would ask for a huge buffer.
    Texture2D t(-3, 4);
    EXPECT_EQ(t.width(), 0);
    EXPECT_TRUE(t.GetPixels32().empty());
}

TEST(Sprite, RectMapsToUvAndWorldSize) {
    auto tex = std::make_shared<Texture2D>(256, 128);
    // In uv terms x = 64 / 256, y = 32 / 128, width = 32 / 256 and height = 64 / 128.
    auto s = Sprite::Create(tex, Rect(64, 32, 32, 64), Vector2(0.5f, 0.0f), 32.0f);
    const Rect uv = s->uvRect();
    EXPECT_FLOAT_EQ(uv.x, 0.25f);
    EXPECT_FLOAT_EQ(uv.y, 0.25f);
    EXPECT_FLOAT_EQ(uv.width, 0.125f);
    EXPECT_FLOAT_EQ(uv.height, 0.5f);
    EXPECT_EQ(s->worldSize(), Vector2(1.0f, 2.0f));   // 32 and 64 texels at 32 per unit

    auto whole = Sprite::Create(tex);
    EXPECT_EQ(whole->rect, Rect(0, 0, 256, 128));
    // The uv rectangle divides by the texture's size, so without a texture it is a default Rect.
    EXPECT_EQ(Sprite::Create(nullptr)->uvRect(), Rect());
}

TEST(RenderTexture, SizeChangesMoveTheVersion) {
    RenderTexture rt(256, 256);
    const uint64_t v = rt.version();
    // Both sides change and one is cut off at 0, yet the version moves by one step.
    rt.SetSize(128, -5);
    EXPECT_EQ(rt.width(), 128);
    EXPECT_EQ(rt.height(), 0);
    EXPECT_EQ(rt.version(), v + 1);
}

}  // namespace
