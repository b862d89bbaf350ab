/*
 * Saves a picture as PNG and decodes it again to compare the pixels, and checks how halving blends
 * an opaque pixel with transparent ones.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/Error.h"

using namespace Engine;

TEST(Image, ComesBackFromAPngFileTheRightWayUp) {
    Image image(2, 3, Color::Blue);
    // A single odd pixel in the last row would move if the rows came back flipped.
    image.At(1, 2) = Color::Red.WithAlpha(0.5f);
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / fmt::format("image{}.png", getpid());
    image.SavePng(file);
    std::stringstream bytes;
    bytes << std::ifstream(file).rdbuf();

    EXPECT_TRUE(std::ranges::equal(Image::Decode(bytes.str()).value().Pixels(), image.Pixels()));
    EXPECT_FALSE(Image::Decode("not a picture"));
    EXPECT_THROW(image.SavePng(file / "below-a-file.png"), Error);
    std::filesystem::remove(file);
}

TEST(Image, HalvingLeavesNoDarkFringe) {
    Image image(2, 2);
    // One opaque pixel in four leaves a quarter of the alpha but the full yellow.
    image.At(1, 1) = Color::Yellow;
    EXPECT_EQ(image.Halved().At(0, 0), PackedColor(Color::Yellow.WithAlpha(0.25f)));
}
