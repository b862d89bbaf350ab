/*
 * Packs each different word of the signs once into rows of a shared picture, and prints it on the
 * signs as textured quads. The constructor measures the words, gives each an area and makes the
 * texture and its material; the texture holds its own copy of the areas, so it can be drawn again
 * later. `Draw` looks a word up by its text, so it serves only pieces whose words were in the list
 * given to the constructor.
 */
#include "art/city/scene/Lettering.h"

#include "art/mesh/MeshBuilder.h"
#include "engine/reflection/Describe.h"
#include "engine/render/Material.h"
#include "engine/scene/Assets.h"
#include "engine/text/Fonts.h"

namespace Art {

using namespace Engine;

namespace {

constexpr Typeface Face = Typeface::Black;
constexpr int PixelsPerEm = 48;
constexpr float Tracking = 0.06f;  ///< ems
constexpr float Padding = 8.0f;    ///< pixels round each word, which keep its neighbours out of the mipmaps
constexpr float RowHeight = Fonts::CapitalHeight * PixelsPerEm + 2.0f * Padding;
constexpr float PictureWidth = 1024.0f;
constexpr float FillShare = 0.92f;  ///< of a sign's width or height that its text may take
constexpr float Lift = 0.03f;

// Used both to measure a word and to set it, so the letters end up within the width reserved for
// them.
float AdvanceOf(char letter) {
    return (Fonts::Advance(Face, letter) + Tracking) * PixelsPerEm;
}

void SetWord(Image& picture, const std::string& word, Vector2 pen) {
    for (const char letter : word) {
        const GlyphBitmap glyph = Fonts::Rasterize(Face, letter, PixelsPerEm);
        const int left = Math::RoundToInt(pen.x) + glyph.Left;
        const int bottom = Math::RoundToInt(pen.y) + glyph.Bottom;
        // Rows are cut off at the picture's edges; columns are not, and rely on the width reserved
        // for the word.
        for (int y = std::max(0, -bottom); y < std::min(glyph.Height, picture.Height() - bottom); ++y) {
            for (int x = 0; x < glyph.Width; ++x) {
                std::uint8_t& alpha = picture.At(left + x, bottom + y).a;
                // Keeping the larger value stops the blank margin of one glyph from wiping out
                // part of its neighbour.
                alpha = std::max(alpha, glyph.Values[y * glyph.Width + x]);
            }
        }
        pen.x += AdvanceOf(letter);
    }
}

}  // namespace

REGISTER_CLASS(LetteringPicture);

void LetteringPicture::Describe(TypeBuilder<LetteringPicture>& type) {
    type.Inherits<Texture>();
}

void LetteringPicture::Lay(std::map<std::string, Rect> wordAreas, std::array<int, 2> pixels) {
    areas = std::move(wordAreas);
    size = pixels;
}

void LetteringPicture::Generate(Image& picture) const {
    // White even where nothing shows, so that filtering brings no dark fringe to the letters and
    // the paint alone gives their colour.
    picture = Image(size[0], size[1], Color::White.WithAlpha(0.0f));
    for (const auto& [word, area] : areas) {
        SetWord(picture, word, area.Min() + Vector2::One * Padding);
    }
}

Lettering::Lettering(const List<PlacedPiece>& pieces) {
    Vector2 corner;
    for (const PlacedPiece& placed : pieces) {
        const std::string& word = placed.Piece.Text;
        if (word.empty() || areas.contains(word)) {
            continue;
        }
        float width = 2.0f * Padding;
        for (const char letter : word) {
            width += AdvanceOf(letter);
        }
        if (width > PictureWidth) {
            throw Error("\"{}\" is too long for a sign", word);
        }
        // At x = 900, a word 200 pixels wide would end at 1100, past 1024, so it starts the next
        // row.
        if (corner.x + width > PictureWidth) {
            corner = {0.0f, corner.y + RowHeight};
        }
        areas[word] = {corner.x, corner.y, width, RowHeight};
        corner.x += width;
    }

    // `corner.y` is where the last row starts, so its height is added before rounding up to a
    // power of two: 150.4 becomes 151, then 256. Without any words the picture still has one row.
    const auto height = std::bit_ceil(static_cast<unsigned>(Math::CeilToInt(corner.y + RowHeight)));
    pictureSize = {PictureWidth, static_cast<float>(height)};
    LetteringPicture& texture = Assets::Create<LetteringPicture>();
    texture.Lay(areas, {static_cast<int>(PictureWidth), static_cast<int>(height)});
    texture.Mipmaps = true;
    ink = Material::Create("Lit", BlendMode::Alpha);
    ink->MainTexture = texture;
}

void Lettering::Draw(MeshBuilder& mesh, const PlacedPiece& placed) const {
    constexpr float Glow = 0.55f;
    const Piece& piece = placed.Piece;
    if (piece.Text.empty()) {
        return;
    }
    const Rect area = areas.at(piece.Text);
    // The tighter direction decides: a word of 400 by 50 pixels on a sign of 4 by 1 metres allows
    // 0.01 or 0.02 metres a pixel, so it is printed at 0.0092 and spans 3.68 metres.
    const float metresPerPixel = FillShare * std::min(piece.Size.x / area.width, piece.Size.y / area.height);
    const Vector2 half = area.Size() * (metresPerPixel / 2.0f);
    // Lies just in front of the face, overhang included, as a print in the same plane would
    // flicker.
    const Vector3 middle{0.0f, piece.Size.y / 2.0f, piece.Size.z / 2.0f + piece.Overhang + Lift};

    // Who reads the front looks along -z, with +x on the left hand.
    const auto at = [&](float right, float up) { return middle + Vector3{-right * half.x, up * half.y, 0.0f}; };
    const Vector2 low{area.x / pictureSize.x, area.y / pictureSize.y};
    const Vector2 high{area.Max().x / pictureSize.x, area.Max().y / pictureSize.y};
    // The letters give way to the lens with what they are written on.
    Paint paint(piece.ClearsNearLens ? piece.TextColor.WithAlpha(0.0f) : piece.TextColor);
    paint.Glow = Glow;
    const auto onPiece = mesh.Place(placed.Pose.Position, placed.Pose.Rotation);
    mesh.Quad({at(-1, -1), at(-1, 1), at(1, 1), at(1, -1)}, {low, {low.x, high.y}, high, {high.x, low.y}}, paint);
}

}  // namespace Art
