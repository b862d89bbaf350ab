/*
 * Holds a picture as packed colours, row by row from the bottom, and reads and writes image files
 * through stb. Those files run from the top, so `SavePng` and `Decode` both turn the rows over.
 * Access to a single pixel goes through `IndexOf`, which throws outside the picture.
 */
#include "engine/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>

#include "engine/base/Error.h"

namespace Engine {

namespace {

// Red, green, blue and alpha at one byte each. It also serves as the size of a pixel in the row
// lengths below, so `PackedColor` must stay four bytes long.
constexpr int Channels = 4;

/// The mean of four pixels, each counting by its opacity.
PackedColor Mean(const std::array<PackedColor, 4>& pixels) {
    // Each pixel goes in with alpha 1 times its opacity, so `sum.a` ends as the total opacity. One
    // opaque red and three clear pixels give pure red at alpha 0.25, not a darkened red.
    Color sum = Color::Clear;
    for (const PackedColor& pixel : pixels) {
        sum = sum + pixel.Unpacked().WithAlpha(1.0f) * FromByte(pixel.a);
    }
    // Four wholly clear pixels have no weight to divide by.
    if (sum.a == 0.0f) {
        return pixels.front();
    }
    return (sum * (1.0f / sum.a)).WithAlpha(sum.a / 4.0f);
}

}  // namespace

Image::Image(int width, int height, PackedColor fill) : width(width), height(height) {
    if (width < 0 || height < 0) {
        throw Error("an image cannot be {} by {} pixels", width, height);
    }
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

PackedColor& Image::At(int x, int y) {
    return pixels[IndexOf(x, y)];
}

const PackedColor& Image::At(int x, int y) const {
    return pixels[IndexOf(x, y)];
}

std::size_t Image::IndexOf(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw Error("pixel ({}, {}) is outside an image of {} by {}", x, y, width, height);
    }
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

void Image::Paste(const Image& other, int x, int y) {
    // Both loops are clipped to this image. Pasting at x = -2 starts in column 0 and reads column
    // 2 of the other. Pixels are replaced, not blended.
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + other.width, width); ++column) {
            At(column, row) = other.At(column - x, row - y);
        }
    }
}

Image Image::Halved() const {
    // An odd last row or column is dropped: 5 by 3 becomes 2 by 1.
    Image half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            half.At(x, y) =
                Mean({At(2 * x, 2 * y), At(2 * x + 1, 2 * y), At(2 * x, 2 * y + 1), At(2 * x + 1, 2 * y + 1)});
        }
    }
    return half;
}

// The writer gets the address of the top row and a negative row length. An empty image has no such
// row, so it is turned down before `At` is asked for one.
void Image::SavePng(const std::filesystem::path& file) const {
    std::error_code failureShowsBelow;
    std::filesystem::create_directories(file.parent_path(), failureShowsBelow);
    // Files hold the top row first, so the rows are walked backwards.
    if (IsEmpty() || !stbi_write_png(file.c_str(), width, height, Channels, &At(0, height - 1), -width * Channels)) {
        throw Error("cannot write the picture {}", file.string());
    }
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, Channels),
        &stbi_image_free);
    // Bytes that stb cannot read give no image rather than an error.
    if (!decoded || width == 0) {
        return std::nullopt;
    }
    Image image(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * Channels;
    for (int row = 0; row < height; ++row) {
        // Row 0 of the file is the top one and lands in row `height - 1` here.
        std::memcpy(static_cast<void*>(&image.At(0, height - 1 - row)), decoded.get() + rowBytes * row, rowBytes);
    }
    return image;
}

}  // namespace Engine
