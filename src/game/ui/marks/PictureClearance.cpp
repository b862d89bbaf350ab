#include "game/ui/marks/PictureClearance.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"
#include "game/core/utilities/PictureOnScreen.h"
#include "game/ui/marks/MarkerClearance.h"

using namespace Engine;

namespace Game::GlobalComponent {

void PictureClearance::Describe(TypeBuilder<PictureClearance>& type) {
    // After the camera has moved for the frame, and after what turns the model.
    type.Priority(Priority::Late + 2);
    type.Field("KeepClearOf", &PictureClearance::KeepClearOf);
    type.Field("Gap", &PictureClearance::Gap);
    type.Field("StepAside", &PictureClearance::StepAside);
    type.Field("KeepClearOfHero", &PictureClearance::KeepClearOfHero);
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

void PictureClearance::OnAfterFrame() {
    const Ref<Camera> camera = Camera::Main();
    const std::optional<Rect> picture = camera ? PictureOnScreen(GetObject(), *camera) : std::nullopt;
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
    if (const std::optional<Rect> hero = KeepClearOfHero ? HeroOnScreen() : std::nullopt) {
        obstacles.push_back(*hero);
    }
    const Vector2 screen = Screen::Size();
    for (Rect& obstacle : obstacles) {
        obstacle = obstacle.Grown(Gap * screen.y);
    }
    const Rect room{0.0f, 0.0f, screen.x, screen.y};
    Vector2 goal = ShiftClearOf(*picture, obstacles, room);
    // The shortest way from its own place off a crowd of the HUD's pieces can flick, for a frame, to another side of
    // them as the model bobs, and it would sweep across what lies between: a far other way waits a moment to be sure.
    const float jump = JumpWithin * screen.y;
    if (!isFresh && Vector2::Distance(goal, steadyGoal) > jump && flickSeconds < FlickSeconds) {
        flickSeconds += Time::UnscaledDelta();
        goal = steadyGoal;
    } else {
        flickSeconds = 0.0f;
        steadyGoal = goal;
    }
    const auto standingAt = [&](Vector2 shift) {
        return Rect{picture->x + shift.x, picture->y + shift.y, picture->width, picture->height};
    };
    aside = std::exchange(isFresh, false)
                ? goal
                : Vector2::Lerp(aside, goal, 1.0f - std::exp(-StepAside * Time::UnscaledDelta()));
    // Easing on, it keeps out of the gap that it leaves, where what it keeps clear of, or its own picture, creeps on
    // towards it by a little each frame.
    if (const Vector2 push = ShiftClearOf(standingAt(aside), obstacles, room); push.Length() <= Gap * screen.y) {
        aside += push;
    }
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
