/*
 * Decides in every frame whether the object has a HUD marker and whether that marker has something
 * to point at. Range governs the marker's existence, and sight its target. `IsInView` uses the
 * same two tests and adds the edges of the picture.
 */
#include "game/quest/Target.h"

#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Quests {

void Target::Describe(TypeBuilder<Target>& type) {
    type.Field("MarkType", &Target::MarkType);
    type.Field("Range", &Target::Range);
    type.Field("HiddenBy", &Target::HiddenBy);
    type.Method("IsInSight", &Target::IsInSight);
    type.Method("IsInView", &Target::IsInView);
}
REGISTER_CLASS(Target);

// Without a camera or any hiding layers the object counts as seen. Trigger volumes do not block
// the line.
bool Target::IsInSight() const {
    const Ref<Camera> camera = Camera::Main();
    return !camera || HiddenBy == LayerMask::Nothing ||
           !Physics::Linecast(camera->GetTransform().Position(), GetTransform().Position(),
                              {HiddenBy, Triggers::Ignore});
}

bool Target::IsWithinRange() const {
    const Ref<Transform> hero = CoreLinks::Hero();
    return hero && Vector3::Distance(hero->Position(), GetTransform().Position()) <= Range;
}

bool Target::IsInView() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !IsWithinRange() || !IsInSight()) {
        return false;
    }
    const Vector3 viewport = camera->WorldToViewportPoint(GetTransform().Position());
    // Depth is tested too, because a point behind the camera can also project to between 0 and 1.
    return viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

void Target::OnFrame() {
    const auto& addMark = CoreLinks::Get().AddTargetMark;
    if (!IsWithinRange()) {
        mark.reset();
        return;
    }
    // While nothing has filled in the link there is no marker, and the next frame tries again.
    if (!mark && addMark) {
        mark = addMark(MarkType);
    }
    if (mark) {
        // Out of sight, the marker is kept and only loses its target, so it need not be made anew
        // when the object reappears.
        mark->SetTarget(IsInSight() ? Ref<Transform>(GetTransform()) : nullptr);
    }
}

}  // namespace Game::Quests
