#include "game/quest/Target.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Quests {

void Target::Describe(TypeBuilder<Target>& type) {
    type.Field("MarkType", &Target::MarkType);
    type.Field("Range", &Target::Range);
}
REGISTER_CLASS(Target);

void Target::OnFrame() {
    const Ref<Transform> hero = CoreLinks::Hero();
    const auto& addMark = CoreLinks::Get().AddTargetMark;
    if (!hero || Vector3::Distance(hero->Position(), GetTransform().Position()) > Range) {
        mark.reset();
    } else if (!mark && addMark) {
        mark = addMark(MarkType);
        mark->SetTarget(GetTransform());
    }
}

}  // namespace Game::Quests
