// PixelImageTest.cpp -- screenshots survive a PNG round trip pixel for pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/desktop/PixelImage.h"

namespace {

// Writes small images to PNG files in the temporary directory and reads them back, then checks
// that unusable images and missing files are refused. Failure shows as false from WritePng and as
// an empty image from ReadPng.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("blockwild-desktop-" + name)).string();
}

TEST(PixelImage, PngRoundTripKeepsEveryPixelAndTheTopRowFirst) {
    PixelImage img;
    img.width = 3;
    img.height = 2;
    // Row 0 (top): red, green, blue; row 1: white, black, half-grey with alpha 128.
    img.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                255, 255, 255, 255, 0, 0, 0, 255, 128, 128, 128, 128};
    const std::string path = TempPath("roundtrip.png");
    ASSERT_TRUE(img.WritePng(path));
    const PixelImage back = PixelImage::ReadPng(path);
    // Removed before the checks, since a failing ASSERT leaves the test at once and would leave
    // the file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, img.rgba);   // PNG is lossless
    EXPECT_EQ(back.PixelAt(2, 0), Color32(0, 0, 255, 255));
    // Column 2 of row 1 starts at byte (1 * 3 + 2) * 4 = 20, the last pixel.
    EXPECT_EQ(back.PixelAt(2, 1), Color32(128, 128, 128, 128));
}

TEST(PixelImage, RefusesEmptyOrShortImagesAndMissingFiles) {
    PixelImage empty;
    EXPECT_FALSE(empty.WritePng(TempPath("empty.png")));
    PixelImage short_buffer;
    short_buffer.width = 4;
    short_buffer.height = 4;
    short_buffer.rgba.assign(8, 0);   // 64 bytes needed
    EXPECT_FALSE(short_buffer.WritePng(TempPath("short.png")));
    EXPECT_TRUE(PixelImage::ReadPng(TempPath("does-not-exist.png")).empty());
    EXPECT_FALSE(empty.WritePng("/nonexistent-dir/shot.png"));
}

}  // namespace
