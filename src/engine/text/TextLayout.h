#pragma once

#include <limits>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/text/RichText.h"

namespace Engine {

struct TextMetrics {
    float Size = 32.0f;        ///< units an em
    float LineHeight = 1.25f;  ///< ems from one baseline to the next
    float Tracking = 0.0f;     ///< ems added between characters
    float Alignment = 0.0f;    ///< of a line within the widest one: 0 left, 0.5 centre, 1 right
    float WrapWidth = std::numeric_limits<float>::infinity();  ///< units

    bool operator==(const TextMetrics&) const = default;
};

struct PlacedGlyph {
    StyledCharacter Character;
    Vector2 Pen{};         ///< on the baseline, from the top left corner of the text (so y is negative)
    float Size = 0.0f;     ///< units an em
    float Advance = 0.0f;  ///< units
};

struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;
    Vector2 Size{};  ///< the widest line, by all lines
    int Lines = 0;
    bool SplitsWord = false;
};

/// Sets text in lines. A line breaks at "\n", else after the last blank that fits, else inside a word that is too long.
TextLayout LayOutText(const RichText& text, const TextMetrics& metrics);

}  // namespace Engine
