/*
 * Converts colours to and from hex text, and from hue, saturation and value.
 */
#include "engine/math/Color.h"

#include <fmt/core.h>

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size())) {
        return std::nullopt;
    }
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end of the text, so "#12G456", which stops at G, gives none.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    return hasAlpha ? FromHex(digits >> 8, static_cast<float>(digits & 0xFF) / 255.0f) : FromHex(digits);
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float sixths) {
        // Each channel is offset around the hue circle: hue 0 gives 1, 0 and 0 for offsets 0, 4
        // and 2, which is pure red.
        const float pure = Math::Clamp01(std::abs(Math::Repeat(hue * 6.0f + sixths, 6.0f) - 3.0f) - 1.0f);
        return value * Math::Lerp(1.0f, pure, saturation);
    };
    return {channel(0.0f), channel(4.0f), channel(2.0f)};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255.0f); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace Engine
