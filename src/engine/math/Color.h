#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Scalar.h"

namespace Engine {

/// Red, green, blue and opacity from 0 to 1, as the screen shows them (sRGB).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static const Color White, Black, Clear, Grey, Red, Green, Blue, Yellow, Cyan, Magenta;

    /// From 0xRRGGBB.
    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1.0f) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    /// Hue, saturation and value, each from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);

    /// "#RRGGBBAA".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Lighter or darker by a factor, at the same opacity.
    constexpr Color Shaded(float factor) const { return (*this * factor).WithAlpha(a); }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Lerp(Color from, Color to, float factor) {
        return from * (1.0f - Math::Clamp01(factor)) + to * Math::Clamp01(factor);
    }
};

inline constexpr Color Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f}, Color::Red{1, 0, 0}, Color::Green{0, 1, 0}, Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 1, 0}, Color::Cyan{0, 1, 1}, Color::Magenta{1, 0, 1};

}  // namespace Engine
