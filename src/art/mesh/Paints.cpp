/*
 * Turns a description such as "brick *0.9 gloss" into a `Paint`. `Reader` resolves the first word
 * to a starting paint, following names through further descriptions, and `ApplyWord` then changes
 * that paint word by word, from left to right. The lists of followed names belong to one lookup
 * and are what ends a circle of names.
 */
#include "art/mesh/Paints.h"

#include "engine/base/Enumeration.h"
#include "engine/base/Text.h"
#include "engine/render/MeshData.h"

namespace Art {

using namespace Engine;

namespace {

float ReadNumber(std::string_view text) {
    const std::optional<double> number = Text::ParseReal(text);
    if (!number) {
        throw Error("\"{}\" in a paint is no number", text);
    }
    return static_cast<float>(*number);
}

void ApplyWord(Paint& paint, std::string_view word) {
    const std::size_t equals = word.find('=');
    const std::string_view key = word.substr(0, equals);
    // Read before the key is looked at: "gloss" alone means 1, and a word with "=" fails here if
    // no number follows.
    const float amount = equals == std::string_view::npos ? 1.0f : ReadNumber(word.substr(equals + 1));
    if (word.starts_with('*')) {
        paint = paint.Shaded(ReadNumber(word.substr(1)));
    } else if (key == "gloss") {
        paint.Gloss = amount;
    } else if (key == "glow") {
        paint.Glow = amount;
    } else if (key == "tint") {
        paint.Tint = amount;
    } else if (key == "overhead") {
        // Opaque all the same: this least alpha marks what the lit shader draws away near the lens.
        paint.Color = paint.Color.WithAlpha(static_cast<float>(Vertex::ClearsOverhead) / 255.0f);
    } else if (const std::optional<Pattern> pattern = ParseEnum<Pattern>(word)) {
        paint.Pattern = *pattern;
    } else {
        throw Error("a paint knows no \"{}\"", word);
    }
}

/// Follows one description through the names that it builds on.
class Reader {
public:
    explicit Reader(const Paints& source) : paints(source) {}

    std::optional<Paint> Read(std::string_view description) {
        const List<std::string> words = Text::Split(description, ' ');
        std::optional<Paint> paint = ReadName(words.front());
        // After "none" there is no paint to change, so the remaining words are skipped without
        // being checked.
        for (int index = 1; paint && index < words.Count(); ++index) {
            ApplyWord(*paint, words[index]);
        }
        return paint;
    }

private:
    // The order decides which meaning wins: "none", a "#" colour, a swatch, the model's own names,
    // then the palette's.
    std::optional<Paint> ReadName(const std::string& name) {
        if (name == "none") {
            return std::nullopt;
        }
        if (const std::optional<Color> color = name.starts_with('#') ? Color::Parse(name) : std::nullopt) {
            return Paint(*color);
        }
        if (const int swatch = paints.Swatches.IndexOf(name); swatch >= 0) {
            Paint paint;
            // Half a texel is added to hit its middle: swatch 1 of 4 lies at 1.5 / 4 = 0.375.
            paint.Texel = {(static_cast<float>(swatch) + 0.5f) / static_cast<float>(paints.Swatches.Count()), 0.5f};
            return paint;
        }
        // A name is followed once at each level, so that "glass": "glass *0.5" means the palette's glass, darkened.
        if (paints.Own.Contains(name) && followedOwn.AddUnique(name)) {
            return Read(paints.Own.At(name));
        }
        if (paints.Shared && paints.Shared->Contains(name) && followedShared.AddUnique(name)) {
            // The palette's descriptions are read without the model's names and swatches, so a
            // model cannot change what a palette name builds on. The temporary `Paints` lives
            // until `Read` returns, which is as long as the new reader refers to it.
            return Reader(Paints{paints.Shared, {}, {}}, followedShared).Read(paints.Shared->At(name));
        }
        throw Error("there is no colour \"{}\"", name);
    }

    Reader(const Paints& source, List<std::string> followed) : paints(source), followedShared(std::move(followed)) {}

    const Paints& paints;
    List<std::string> followedOwn;
    List<std::string> followedShared;
};

}  // namespace

std::optional<Paint> Paints::Find(std::string_view description) const {
    return Reader(*this).Read(description);
}

}  // namespace Art
