/*
 * Works out which pixels of a texture a sprite shows and expresses them as fractions, as world
 * units or as the alpha at one point. Each of these starts from PixelArea, so they agree on what
 * an empty Area means. Nothing is cached, so a changed field counts from the next call.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/reflection/Describe.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"

namespace Engine {

namespace {

// At least 1 by 1, even without a texture, because UvArea divides by it.
Vector2 SizeOf(const Ref<Texture>& texture) {
    if (!texture) {
        return Vector2::One;
    }
    return Vector2::Max({static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, Vector2::One);
}

}  // namespace

REGISTER_CLASS(Sprite);

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("Texture", &Sprite::Texture);
    type.Field("Area", &Sprite::Area);
    type.Field("Border", &Sprite::Border);
    type.Field("Pivot", &Sprite::Pivot);
    type.Field("PixelsPerUnit", &Sprite::PixelsPerUnit);
}

Sprite& Sprite::Create(Ref<Engine::Texture> texture) {
    Sprite& sprite = Assets::Create<Sprite>();
    sprite.Texture = texture;
    return sprite;
}

Rect Sprite::PixelArea() const {
    return Area.width > 0.0f && Area.height > 0.0f ? Area : Rect::FromCorners(Vector2::Zero, SizeOf(Texture));
}

Rect Sprite::UvArea() const {
    const Rect area = PixelArea();
    const Vector2 size = SizeOf(Texture);
    return {area.x / size.x, area.y / size.y, area.width / size.x, area.height / size.y};
}

Rect Sprite::LocalArea() const {
    // With 200 by 100 pixels at 100 to the unit, the size is 2 by 1, and a central pivot puts the
    // corner at (-1, -0.5).
    const Vector2 size = PixelArea().Size() / std::max(PixelsPerUnit, TinyLength);
    const Vector2 corner = -Vector2::Scale(Pivot, size);
    return Rect::FromCorners(corner, corner + size);
}

float Sprite::OpacityAt(Vector2 local) const {
    const Rect area = LocalArea();
    if (!Texture || !area.Contains(local)) {
        return 0.0f;
    }
    const Image& pixels = Texture->Pixels();
    if (pixels.IsEmpty()) {
        return 0.0f;
    }
    const Rect region = PixelArea();
    const Vector2 share{(local.x - area.x) / area.width, (local.y - area.y) / area.height};
    const Vector2 pixel = region.Min() + Vector2::Scale(region.Size(), share);
    // An Area may reach past the image; clamping then reads the nearest edge pixel instead of
    // indexing outside it.
    const int column = std::clamp(static_cast<int>(pixel.x), 0, pixels.Width() - 1);
    const int row = std::clamp(static_cast<int>(pixel.y), 0, pixels.Height() - 1);
    return pixels.At(column, row).a / 255.0f;
}

}  // namespace Engine
