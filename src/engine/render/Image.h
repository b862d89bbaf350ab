#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/PackedColor.h"

namespace Engine {

/// Pixels in memory, with straight (not premultiplied) alpha. Row 0 is the bottom one, as v = 0 is.
class Image {
public:
    Image() = default;
    Image(int width, int height, PackedColor fill = {0, 0, 0, 0});

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }

    /// The pixel at a column and row. Throws outside the image.
    PackedColor& At(int x, int y);
    const PackedColor& At(int x, int y) const;

    std::span<PackedColor> Pixels() { return pixels; }
    std::span<const PackedColor> Pixels() const { return pixels; }

    /// Copies another image in, with its bottom left corner at a column and row. What sticks out is cut off.
    void Paste(const Image& other, int x, int y);

    /// The image at half the size. Clear pixels lend no colour to their neighbours, so outlines get no dark fringe.
    Image Halved() const;

    /// Writes a PNG file, and the folders above it. Throws when it cannot.
    void SavePng(const std::filesystem::path& file) const;

    /// The picture in the bytes of a PNG or JPEG file; none when they hold no picture.
    static std::optional<Image> Decode(std::string_view bytes);

private:
    std::size_t IndexOf(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<PackedColor> pixels;
};

}  // namespace Engine
