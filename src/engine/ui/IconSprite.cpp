#include "engine/ui/IconSprite.h"

#include "engine/reflection/Describe.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/text/DistanceField.h"

namespace Engine {

namespace {

constexpr int Side = 128;  ///< pixels
constexpr int OutlinePixels = 6;

/// An icon's outline, centred in the texture.
class IconShape {
public:
    IconShape(char32_t icon, int pixelsPerEm)
        : field(ToDistanceField(Fonts::Rasterize(Typeface::Icons, icon, pixelsPerEm), Spread)),
          margin((Side - pixelsPerEm) / 2) {}

    /// Pixels inside the outline; negative outside.
    float DepthAt(int x, int y) const {
        const int column = x - margin - field.Left;
        const int row = y - margin - field.Bottom;
        const bool isInField = column >= 0 && column < field.Width && row >= 0 && row < field.Height;
        const float value =
            isInField ? FromByte(field.Values[static_cast<std::size_t>(row) * field.Width + column]) : 0;
        return (2.0f * value - 1.0f) * Spread;
    }

private:
    static constexpr int Spread = OutlinePixels + 1;

    GlyphBitmap field;
    int margin;
};

float Cover(float depth) {
    return Math::Clamp01(depth + 0.5f);
}

/// The picture of an icon sprite, which only sprites in the world need.
class IconTexture final : public Texture {
public:
    Ref<IconSprite> Source;

    int Width() const override { return Side; }
    int Height() const override { return Side; }

protected:
    void Generate(Image& picture) const override {
        const int pixelsPerEm = Source->Badge ? Math::RoundToInt(Side * IconSprite::BadgeIcon) : Side;
        const IconShape shape(Fonts::Icon(Source->Icon), pixelsPerEm);
        picture = Image(Side, Side);
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                picture.At(x, y) = Source->Badge ? BadgeAt(x, y, shape.DepthAt(x, y)) : PlainAt(shape.DepthAt(x, y));
            }
        }
    }

private:
    Color BadgeAt(int x, int y, float iconDepth) const {
        constexpr float Middle = 0.5f * (Side - 1);
        const float discDepth =
            Middle - Vector2{static_cast<float>(x) - Middle, static_cast<float>(y) - Middle}.Length();
        const float light = Cover(discDepth - IconSprite::BadgeRim * Side) * Cover(-iconDepth);
        return Color::Lerp(IconSprite::Dark, Source->Color, light).WithAlpha(Cover(discDepth));
    }

    Color PlainAt(float depth) const {
        if (!Source->Outlined) {
            return Source->Color.WithAlpha(Cover(depth));
        }
        return Color::Lerp(IconSprite::Dark, Source->Color, Cover(depth)).WithAlpha(Cover(depth + OutlinePixels));
    }
};

}  // namespace

REGISTER_CLASS(IconSprite);
REGISTER_CLASS(PanelSprite);

IconSprite::IconSprite() {
    PixelsPerUnit = Side;
}

void IconSprite::Describe(TypeBuilder<IconSprite>& type) {
    type.Inherits<Sprite>();
    type.Field("Icon", &IconSprite::Icon);
    type.Field("Color", &IconSprite::Color);
    type.Field("Badge", &IconSprite::Badge);
    type.Field("Outlined", &IconSprite::Outlined);
}

void IconSprite::OnEnable() {
    Fonts::Icon(Icon);
    IconTexture& texture = Assets::Create<IconTexture>();
    texture.Source = this;
    texture.Mipmaps = true;
    Texture = texture;
}

void PanelSprite::Describe(TypeBuilder<PanelSprite>& type) {
    type.Inherits<Sprite>();
    type.Field("Color", &PanelSprite::Color);
    type.Field("Outline", &PanelSprite::Outline);
    type.Field("OutlineColor", &PanelSprite::OutlineColor);
}

}  // namespace Engine
