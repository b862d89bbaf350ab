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
}
REGISTER_CLASS(Target);

bool Target::IsInSight() const {
    const Ref<Camera> camera = Camera::Main();
    return !camera || HiddenBy == LayerMask::Nothing ||
           !Physics::Linecast(camera->GetTransform().Position(), GetTransform().Position(),
                              {HiddenBy, Triggers::Ignore});
}

void Target::OnFrame() {
    const Ref<Transform> hero = CoreLinks::Hero();
    const auto& addMark = CoreLinks::Get().AddTargetMark;
    if (!hero || Vector3::Distance(hero->Position(), GetTransform().Position()) > Range) {
        mark.reset();
        return;
    }
    if (!mark && addMark) {
        mark = addMark(MarkType);
    }
    if (mark) {
        mark->SetTarget(IsInSight() ? Ref<Transform>(GetTransform()) : nullptr);
    }
}

}  // namespace Game::Quests
