/*
 * Shows a notice for a short while after a rope shot has missed, by asking the hero's animation
 * controller every frame.
 */
#include "game/ui/displays/RopeMissNotice.h"

#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/PlayerManager.h"

using namespace Engine;

namespace Game::UI {

void RopeMissNotice::Describe(TypeBuilder<RopeMissNotice>& type) {
    type.Inherits<SituationNotice>();
    type.Field("ShowSeconds", &RopeMissNotice::ShowSeconds);
    type.Property("HasRopeMissed", &RopeMissNotice::Holds);
}
REGISTER_CLASS(RopeMissNotice);

bool RopeMissNotice::Holds() const {
    const Ref<Character::PlayerManager> manager = Character::PlayerManager::Instance();
    const Ref<Character::AnimationController> controller = manager ? manager->DefaulAnimationController() : nullptr;
    // The controller judges how recent the miss is, so no timer is kept here; without a hero's
    // controller the notice stays hidden.
    return controller && controller->HasRopeMissedWithin(ShowSeconds);
}

}  // namespace Game::UI
