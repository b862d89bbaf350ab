/*
 * Passes calls from the character code on to the minimap and the danger indicator, whose instances
 * must exist by then.
 */
#include "game/character/HudLinks.h"

#include "game/ui/displays/DangerIndicator.h"
#include "game/ui/map/MiniMap.h"

using namespace Engine;

namespace Game::Character::HudLinks {

void FollowOnMap(Ref<SceneObject> hero) {
    MiniMap2::MiniMap::Instance()->SetTarget(hero);
}

void ShowHeightDanger(bool isShown) {
    if (isShown) {
        UI::DangerIndicator::Instance()->Activate();
    } else {
        UI::DangerIndicator::Instance()->Deactivate();
    }
}

}  // namespace Game::Character::HudLinks
