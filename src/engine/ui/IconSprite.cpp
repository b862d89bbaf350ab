#include "engine/ui/IconSprite.h"

#include <algorithm>

#include "engine/reflection/Describe.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/text/DistanceField.h"

namespace Engine {

namespace {

constexpr int Side = 128;  ///< pixels
constexpr int OutlinePixels = 6;
constexpr float Middle = 0.5f * (Side - 1);
constexpr int PinSide = static_cast<int>(Side * IconSprite::PinHeight);

/// A pin's head is a badge's disc at the top of its picture. Its tip lies so many radii below the disc's middle, where
/// two lines that touch the disc meet.
constexpr float PinTipDistance = 1.6f;
constexpr Vector2 PinHead{Middle, PinSide - 1 - Middle};
constexpr float PinTipDrop = PinTipDistance * Middle;
constexpr Vector2 PinTip{Middle, PinHead.y - PinTipDrop};
constexpr float PinSine = 1.0f / PinTipDistance;  ///< of the angle between a touching line and the pin's middle
constexpr float PinCosine = 0.7806247f;           ///< the square root of 1 less the sine's square
constexpr float PinTouchHeight = PinTip.y + PinTipDrop * PinCosine * PinCosine;
static_assert(PinTip.y >= 0.0f, "the pin's tip lies inside its picture");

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

/// Pixels inside a disc of the texture's width round a centre; negative outside.
float DiscDepth(Vector2 point, Vector2 centre) {
    return Middle - Vector2::Distance(point, centre);
}

float PinDepth(Vector2 point) {
    const Vector2 fromTip = point - PinTip;
    const float belowTouch = PinTouchHeight - point.y;
    const float insideRight = Vector2::Dot(fromTip, {-PinCosine, PinSine});
    const float insideLeft = Vector2::Dot(fromTip, {PinCosine, PinSine});
    return std::max(DiscDepth(point, PinHead), std::min({belowTouch, insideRight, insideLeft}));
}

/// The picture of an icon sprite, which only sprites in the world need.
class IconTexture final : public Texture {
public:
    Ref<IconSprite> Source;

    int Width() const override { return Side; }
    int Height() const override { return Source->Pin ? PinSide : Side; }

protected:
    void Generate(Image& picture) const override {
        const bool isBadge = Source->Badge || Source->Pin;
        const int pixelsPerEm = isBadge ? Math::RoundToInt(Side * IconSprite::BadgeIcon) : Side;
        const IconShape shape(Fonts::Icon(Source->Icon), pixelsPerEm);
        const int iconRaised = Source->Pin ? Math::RoundToInt(PinHead.y - Middle) : 0;
        picture = Image(Side, Height());
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < Side; ++x) {
                const Vector2 point{static_cast<float>(x), static_cast<float>(y)};
                const float iconDepth = shape.DepthAt(x, y - iconRaised);
                const float badgeDepth = Source->Pin ? PinDepth(point) : DiscDepth(point, {Middle, Middle});
                picture.At(x, y) = isBadge ? BadgeAt(badgeDepth, iconDepth) : PlainAt(iconDepth);
            }
        }
    }

private:
    Color BadgeAt(float badgeDepth, float iconDepth) const {
        const float light = Cover(badgeDepth - IconSprite::BadgeRim * Side) * Cover(-iconDepth);
        return Color::Lerp(IconSprite::Dark, Source->Color, light).WithAlpha(Cover(badgeDepth));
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
    type.Field("Pin", &IconSprite::Pin);
}

void IconSprite::OnEnable() {
    Fonts::Icon(Icon);
    if (Pin) {
        Pivot = {0.5f, (PinTip.y + 0.5f) / PinSide};  // a pixel's middle lies half a pixel in
    }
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
