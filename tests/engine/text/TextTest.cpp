/*
 * Checks how text becomes glyphs: parsing tags into styled characters, breaking and aligning
 * lines, and turning a glyph bitmap into a distance field. Two helpers reduce the results to
 * strings, so most cases are plain pairs of input and expected text. Widths are measured from a
 * sample rather than written down, which keeps the cases free of the font's exact measures.
 */
#include <gtest/gtest.h>

#include "engine/text/DistanceField.h"
#include "engine/text/TextLayout.h"

namespace Engine {
namespace {

// Keeps the character codes alone, so hidden tags leave no trace and refused ones appear in full.
std::u32string Shown(std::string_view text) {
    std::u32string shown;
    for (const StyledCharacter& character : ParseRichText(text, Typeface::Regular).Characters) {
        shown += character.Code;
    }
    return shown;
}

/// The laid-out text, with "|" between its lines.
std::string Lines(const TextLayout& layout) {
    std::string lines;
    for (std::size_t index = 0; index < layout.Glyphs.size(); ++index) {
        // The pen's y falls from line to line. Blanks and line feeds at a break leave no glyph, so
        // the bar is all that marks it.
        if (index > 0 && layout.Glyphs[index].Pen.y < layout.Glyphs[index - 1].Pen.y) {
            lines += '|';
        }
        // Keeps the low byte, so a no-break space, U+00A0, comes out as \xA0.
        lines += static_cast<char>(layout.Glyphs[index].Character.Code);
    }
    return lines;
}

TextLayout LayOut(std::string_view text, const TextMetrics& metrics = {}) {
    return LayOutText(ParseRichText(text, Typeface::Regular), metrics);
}

TEST(RichText, HidesValidTagsAndShowsEverythingElse) {
    // Tags match in either case, and unclosed or stray ones are still hidden, but a tag with an
    // unknown value is shown as text. Each broken UTF-8 sequence gives one U+FFFD, even the two
    // bytes of a cut three-byte character. The last literal is split because a hex escape would
    // otherwise swallow the letter after it.
    const std::pair<std::string_view, std::u32string> cases[]{
        {"A<B>b</B><COLOR=#FF0000>c</color>", U"Abc"},
        {"<color=#00FF00>never closed", U"never closed"},
        {"stray</color></b>", U"stray"},
        {"1 < 2 <b>and</b> 3 > 2", U"1 < 2 and 3 > 2"},
        {"<color=nothing><icon=nothing><size=big>", U"<color=nothing><icon=nothing><size=big>"},
        {"<ICON=STAR>", {Fonts::Icon("star")}},
        {"Щит €", U"Щит €"},
        {"cut \xD0", U"cut \uFFFD"},
        {"\x80"
         "a\xE2\x82"
         "b",
         U"\uFFFDa\uFFFDb"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_TRUE(Shown(text) == shown) << text;
    }
}

TEST(RichText, TagsNestAndLinksKeepTheirCase) {
    const RichText text = ParseRichText(
        "<color=#FF0000>a<color=#0000FF><b>b</b></color><link=\"https://x/Y\">c</link></color><size=50%>d",
        Typeface::Regular);
    const auto& characters = text.Characters;
    ASSERT_EQ(characters.size(), 4U);
    EXPECT_EQ(characters[1].Tint, Color::Blue);
    EXPECT_EQ(characters[1].Face, Typeface::Bold);
    // Closing the inner colour returns to the outer one, not to no colour.
    EXPECT_EQ(characters[2].Tint, Color::Red);
    EXPECT_EQ(characters[2].Face, Typeface::Regular);
    // Link is an index into Links; -1 means none and, once cast, would make at() throw.
    EXPECT_EQ(text.Links.at(static_cast<std::size_t>(characters[2].Link)), "https://x/Y");
    EXPECT_EQ(characters[3].Tint, std::nullopt);
    EXPECT_EQ(characters[3].Link, -1);
    EXPECT_EQ(characters[3].Scale, 0.5f);
}

TEST(TextLayout, BreaksAtBlanksAndOnlyThenInsideWords) {
    // Room for six letters and a blank. Since a blank is narrower than an m, an unbroken word gets
    // six letters on the first line and not seven.
    const float width = LayOut("mmm mmm").Size.x;
    const std::pair<std::string_view, std::string_view> cases[]{
        {"mmm mmm", "mmm mmm"},
        {"mmm mmm mmm", "mmm mmm|mmm"},
        {"mmm    mmmm", "mmm|mmmm"},
        {"m\nm", "m|m"},
        {"mmmmmmmmm", "mmmmmm|mmm"},
        // A number and its unit, held by a no-break space, go to the next line together.
        {"mmm mm\u00A0m", "mmm|mm\xA0m"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Lines(LayOut(text, {.WrapWidth = width})), lines);
    }
    // Even with no width at all, a line takes one character, so the layout always moves forward.
    EXPECT_EQ(Lines(LayOut("mm", {.WrapWidth = 0.0f})), "m|m");
    EXPECT_EQ(LayOut("a\n\nb").Lines, 3);
}

TEST(TextLayout, AlignsShortLinesWithTheWidest) {
    const TextLayout layout = LayOut("mmmm\ni", {.Alignment = 1.0f});
    // With alignment 1 the right edge of the short last line meets that of the widest.
    EXPECT_FLOAT_EQ(layout.Glyphs.back().Pen.x + layout.Glyphs.back().Advance, layout.Size.x);
}

TEST(DistanceField, MeasuresFromTheOutline) {
    constexpr int Side = 12;
    constexpr int Spread = 4;
    const GlyphBitmap square{Side, Side, 0, 0, std::vector<std::uint8_t>(Side * Side, 255)};
    const GlyphBitmap field = ToDistanceField(square, Spread);
    const auto across = [&](int x) {
        return field.Values[static_cast<std::size_t>(field.Height / 2 * field.Width + x)];
    };
    // The field reaches Spread pixels beyond the bitmap on each side, so the outline falls between
    // columns 3 and 4.
    EXPECT_EQ(field.Left, -Spread);
    EXPECT_EQ(across(field.Width / 2), 255);
    // These two columns lie equally far outside and inside the outline, so their values mirror
    // each other around the middle and add up to 255.
    EXPECT_NEAR(across(Spread - 1) + across(Spread), 255, 1);
    for (int x = 1; x <= Spread; ++x) {
        EXPECT_GT(across(x), across(x - 1));
    }
}

}  // namespace
}  // namespace Engine
