#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>

namespace Engine {

namespace {

/// Icons have a margin of their own, so at the text's size they would look smaller than its capitals.
constexpr float InlineIconScale = 1.15f;

/// Lets text that was measured without wrapping fit a box of exactly that width, in spite of rounding.
constexpr float WrapTolerance = 0.05f;

using Characters = std::span<const StyledCharacter>;

struct Line {
    Characters Text;
    float Width = 0.0f;
    bool EndsInsideWord = false;
};

float SizeOf(const StyledCharacter& character, const TextMetrics& metrics) {
    return metrics.Size * character.Scale * (character.Face == Typeface::Icons ? InlineIconScale : 1.0f);
}

float AdvanceOf(const StyledCharacter& character, const TextMetrics& metrics) {
    return (Fonts::Advance(character.Face, character.Code) + metrics.Tracking) * SizeOf(character, metrics);
}

/// Removes the first line, and the break after it, from the text.
Line TakeLine(Characters& text, const TextMetrics& metrics) {
    Line toLastWord;
    Line toLastBlank;
    std::size_t afterLastBlank = 0;
    float width = 0.0f;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index].Code == U'\n') {
            text = text.subspan(index + 1);
            return toLastWord;
        }
        width += AdvanceOf(text[index], metrics);
        if (text[index].Code == U' ') {
            toLastBlank = toLastWord;
            afterLastBlank = index + 1;
        } else if (width > metrics.WrapWidth + WrapTolerance && !toLastWord.Text.empty()) {
            const bool breaksAtBlank = !toLastBlank.Text.empty();
            text = text.subspan(breaksAtBlank ? afterLastBlank : index);
            return breaksAtBlank ? toLastBlank : Line{toLastWord.Text, toLastWord.Width, true};
        } else {
            toLastWord = {text.first(index + 1), width};
        }
    }
    text = {};
    return toLastWord;
}

/// Appends a line under those already placed, with its capitals centred in its height.
void PlaceLine(const Line& line, const TextMetrics& metrics, TextLayout& layout) {
    float scale = line.Text.empty() ? 1.0f : 0.0f;
    for (const StyledCharacter& character : line.Text) {
        scale = std::max(scale, character.Scale);
    }
    const float height = metrics.Size * scale * metrics.LineHeight;
    const float baseline = -layout.Size.y - 0.5f * (height + Fonts::CapitalHeight * metrics.Size * scale);
    float x = (layout.Size.x - line.Width) * metrics.Alignment;
    for (const StyledCharacter& character : line.Text) {
        PlacedGlyph glyph{character, {x, baseline}, SizeOf(character, metrics), AdvanceOf(character, metrics)};
        if (character.Face == Typeface::Icons) {
            glyph.Pen.y += 0.5f * (Fonts::CapitalHeight * metrics.Size * character.Scale - glyph.Size);
        }
        layout.Glyphs.push_back(glyph);
        x += glyph.Advance;
    }
    layout.Size.y += height;
}

}  // namespace

TextLayout LayOutText(const RichText& text, const TextMetrics& metrics) {
    TextLayout layout;
    std::vector<Line> lines;
    for (Characters rest = text.Characters; !rest.empty();) {
        lines.push_back(TakeLine(rest, metrics));
        layout.Size.x = std::max(layout.Size.x, lines.back().Width);
        layout.SplitsWord |= lines.back().EndsInsideWord;
    }
    for (const Line& line : lines) {
        PlaceLine(line, metrics, layout);
    }
    layout.Lines = static_cast<int>(lines.size());
    return layout;
}

}  // namespace Engine
