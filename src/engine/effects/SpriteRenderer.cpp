/*
 * Draws its sprite as one textured quad in the object's local xy plane; without a sprite it draws
 * nothing.
 */
#include "engine/effects/SpriteRenderer.h"

#include "engine/effects/Painting.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(SpriteRenderer);

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Inherits<Renderer>();
    type.Field("Sprite", &SpriteRenderer::Sprite);
    type.Field("Color", &SpriteRenderer::Color);
}

Bounds SpriteRenderer::WorldBounds() const {
    // Paint uses the same area and DrawPose, so the box fits what is drawn; change both together.
    const Rect area = Sprite ? Sprite->LocalArea() : Rect{};
    const Bounds local = Bounds::FromCorners({area.x, area.y, 0.0f}, {area.Max().x, area.Max().y, 0.0f});
    return local.Transformed(GetTransform().DrawPose());
}

void SpriteRenderer::Paint(Painter& painter) {
    if (!Sprite) {
        return;
    }
    const Pose pose = GetTransform().DrawPose();
    const Rect area = Sprite->LocalArea();
    const Rect uvArea = Sprite->UvArea();
    // One place, from 0 to 1 along each side, picks both the position and the matching point of
    // the picture: {1, 0} gives the right end of the lower side in both areas.
    const auto corner = [&](Vector2 place) {
        const Vector2 local = area.Min() + Vector2::Scale(area.Size(), place);
        const Vector2 uv = uvArea.Min() + Vector2::Scale(uvArea.Size(), place);
        return PaintVertex{pose.TransformPoint({local.x, local.y, 0.0f}), uv, Color, {}};
    };
    // Goes round the edge, so that neighbours in the array share a side.
    const std::array quad{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    painter.Quads(BrushFor(*this, Sprite->Texture.Get()), quad);
}

}  // namespace Engine
