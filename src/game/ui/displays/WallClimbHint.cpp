/*
 * Asks the hero's animation controller afresh at each call whether he is climbing a wall and keeps
 * nothing between calls, so a missing manager or controller simply answers no.
 */
#include "game/ui/displays/WallClimbHint.h"

#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/PlayerManager.h"

using namespace Engine;

namespace Game::UI {

void WallClimbHint::Describe(TypeBuilder<WallClimbHint>& type) {
    type.Inherits<SituationNotice>();
    type.Property("IsHeroOnAWall", &WallClimbHint::Holds);
}
REGISTER_CLASS(WallClimbHint);

bool WallClimbHint::Holds() const {
    const Ref<Character::PlayerManager> manager = Character::PlayerManager::Instance();
    const Ref<Character::AnimationController> controller = manager ? manager->DefaulAnimationController() : nullptr;
    return controller && controller->IsWallClimbing();
}

}  // namespace Game::UI
