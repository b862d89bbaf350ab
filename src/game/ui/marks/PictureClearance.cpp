#include "game/ui/marks/PictureClearance.h"

#include <cmath>
#include <utility>

#include "engine/base/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"
#include "game/ui/marks/MarkerClearance.h"

using namespace Engine;

namespace Game::GlobalComponent {

void PictureClearance::Describe(TypeBuilder<PictureClearance>& type) {
    // After the camera has moved for the frame, and after what turns the model.
    type.Priority(Priority::Late + 2);
    type.Field("KeepClearOf", &PictureClearance::KeepClearOf);
    type.Field("Gap", &PictureClearance::Gap);
    type.Field("StepAside", &PictureClearance::StepAside);
    type.State("aside", &PictureClearance::aside);
}
REGISTER_CLASS(PictureClearance);

void PictureClearance::OnEnable() {
    isFresh = true;
}

void PictureClearance::OnFrame() {
    if (!std::exchange(isOwnPlaceKnown, true)) {
        ownPlace = GetTransform().LocalPosition();
    }
    GetTransform().SetLocalPosition(ownPlace);
}

std::optional<Rect> PictureClearance::PictureOnScreen(const Camera& camera) const {
    std::optional<Rect> picture;
    for (const Ref<Renderer>& renderer : FindAll<Renderer>()) {
        if (!renderer->IsEnabled()) {
            continue;
        }
        const Bounds box = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
            const Vector3 pixel = camera.WorldToScreenPoint(box.Center + Vector3::Scale(box.Extents, sign));
            if (pixel.z <= camera.NearClip) {
                return std::nullopt;
            }
            const Vector2 point = pixel.XY();
            picture = picture
                          ? Rect::FromCorners(Vector2::Min(picture->Min(), point), Vector2::Max(picture->Max(), point))
                          : Rect{point.x, point.y, 0.0f, 0.0f};
        }
    }
    return picture;
}

void PictureClearance::OnAfterFrame() {
    const Ref<Camera> camera = Camera::Main();
    const std::optional<Rect> picture = camera ? PictureOnScreen(*camera) : std::nullopt;
    if (!picture) {
        isFresh = true;
        return;
    }
    List<Rect> obstacles;
    for (const Ref<SceneObject>& object : KeepClearOf) {
        if (object && object->IsActive()) {
            CollectShownAreas(*object, obstacles);
        }
    }
    const Vector2 screen = Screen::Size();
    for (Rect& obstacle : obstacles) {
        obstacle = obstacle.Grown(Gap * screen.y);
    }
    const Vector2 goal = ShiftClearOf(*picture, obstacles, Rect{0.0f, 0.0f, screen.x, screen.y});
    aside = std::exchange(isFresh, false)
                ? goal
                : Vector2::Lerp(aside, goal, 1.0f - std::exp(-StepAside * Time::UnscaledDelta()));
    // Pixels into metres where it hovers, along the picture's own right and up.
    const Transform& lens = camera->GetTransform();
    const Vector3 place = GetTransform().Position();
    const Vector3 middle = camera->WorldToScreenPoint(place);
    const float acrossPerMetre = (camera->WorldToScreenPoint(place + lens.Right()) - middle).XY().Length();
    const float upPerMetre = (camera->WorldToScreenPoint(place + lens.Up()) - middle).XY().Length();
    if (aside.LengthSquared() < 0.25f || acrossPerMetre <= 0.0f || upPerMetre <= 0.0f) {
        return;
    }
    GetTransform().SetPosition(place + lens.Right() * (aside.x / acrossPerMetre) + lens.Up() * (aside.y / upPerMetre));
}

}  // namespace Game::GlobalComponent
