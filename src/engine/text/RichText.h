#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/Fonts.h"

namespace Engine {

/// A character with what the tags around it ask for.
struct StyledCharacter {
    char32_t Code = 0;
    Typeface Face = Typeface::Regular;
    float Scale = 1.0f;         ///< times the size of the text
    std::optional<Color> Tint;  ///< none: the colour of the text
    int Link = -1;              ///< index into `RichText::Links`, or -1
};

struct RichText {
    std::vector<StyledCharacter> Characters;
    std::vector<std::string> Links;
};

/// Reads UTF-8 text with tags: `<color=#FFB020>` or `<color=orange>`, `<b>`, `<size=80%>` and `<link=address>`, each
/// until its closing tag or the end, and `<icon=star>`. Tags nest. Their names, colours and icons may be in either
/// case, so a whole text can be upper-cased. What is no valid tag is shown as it stands.
RichText ParseRichText(std::string_view text, Typeface face,
                       std::optional<Color> (*findColor)(std::string_view name) = &Color::Parse);

}  // namespace Engine
