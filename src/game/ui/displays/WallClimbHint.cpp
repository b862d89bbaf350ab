#include "game/ui/displays/WallClimbHint.h"

#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/PlayerManager.h"

using namespace Engine;

namespace Game::UI {

void WallClimbHint::Describe(TypeBuilder<WallClimbHint>& type) {
    type.Field("Hint", &WallClimbHint::Hint);
    type.Property("IsHeroOnAWall", &WallClimbHint::IsHeroOnAWall);
}
REGISTER_CLASS(WallClimbHint);

bool WallClimbHint::IsHeroOnAWall() const {
    const Ref<Character::PlayerManager> manager = Character::PlayerManager::Instance();
    const Ref<Character::AnimationController> controller = manager ? manager->DefaulAnimationController() : nullptr;
    return controller && controller->IsWallClimbing();
}

void WallClimbHint::OnFrame() {
    Hint->SetActive(IsHeroOnAWall());
}

}  // namespace Game::UI
