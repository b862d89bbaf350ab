#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace Engine {

/// Turns a fraction into the byte that stands for it; values outside [0, 1] are clamped.
constexpr std::uint8_t ToByte(float fraction) {
    const float clamped = fraction > 0.0f ? (fraction < 1.0f ? fraction : 1.0f) : 0.0f;
    // Never negative, so adding a half rounds to the nearest byte.
    return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

/// The fraction in [0, 1] that a byte stands for.
constexpr float FromByte(std::uint8_t byte) {
    return static_cast<float>(byte) / 255.0f;
}

/// A display colour in four bytes, as vertices and pixels hold it. Any `Color` converts to it.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr PackedColor() = default;
    constexpr PackedColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr PackedColor(const Color& color)
        : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

    Color Unpacked() const { return {FromByte(r), FromByte(g), FromByte(b), FromByte(a)}; }

    bool operator==(const PackedColor&) const = default;
};

}  // namespace Engine
