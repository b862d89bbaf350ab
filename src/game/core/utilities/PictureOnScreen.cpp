/*
 * Measures the screen rectangle around an object by projecting the eight corners of each enabled
 * renderer's world box and growing one rectangle over them all. Since it encloses boxes, it can be
 * larger than what is really drawn.
 */
#include "game/core/utilities/PictureOnScreen.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

std::optional<Rect> PictureOnScreen(const SceneObject& object, const Camera& camera) {
    std::optional<Rect> picture;
    for (const Ref<Renderer>& renderer : object.FindAll<Renderer>()) {
        if (!renderer->IsEnabled()) {
            continue;
        }
        const Bounds box = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the index choose the signs: corner 5, binary 101, is +x, -y, +z.
            const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
            const Vector3 pixel = camera.WorldToScreenPoint(box.Center + Vector3::Scale(box.Extents, sign));
            // A single corner at or before the near plane gives up the whole object, as points
            // there have no usable projection.
            if (pixel.z <= camera.NearClip) {
                return std::nullopt;
            }
            const Vector2 point = pixel.XY();
            // The first point starts an empty rectangle of its own, so the screen's origin is not
            // drawn in.
            picture = picture
                          ? Rect::FromCorners(Vector2::Min(picture->Min(), point), Vector2::Max(picture->Max(), point))
                          : Rect{point.x, point.y, 0.0f, 0.0f};
        }
    }
    return picture;
}

}  // namespace Game
