/*
 * Keeps an arrow hovering by the hero and pointed at the marked lead. Each physics step looks up
 * the target, aims straight at it or at the next corner along the streets, and then moves and
 * turns the arrow. `aim` is cleared first, so `AimsAt` does not return a point left from an
 * earlier target.
 */
#include "game/quest/panels/DirectionArrow.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/quest/panels/HoverOverHero.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Quests {

void DirectionArrow::Describe(TypeBuilder<DirectionArrow>& type) {
    type.Field("Shift", &DirectionArrow::Shift);
    type.Field("AnimSpeed", &DirectionArrow::AnimSpeed);
    type.Field("Model", &DirectionArrow::Model);
    type.Method("RefreshShift", &DirectionArrow::RefreshShift);
}
REGISTER_CLASS(DirectionArrow);

void DirectionArrow::OnStart() {
    RefreshShift(Character::PlayerInteractionsManager::Instance()->Player()->NPCShootVectorOffset());
}

void DirectionArrow::OnPhysicsStep() {
    GameEventManager& manager = *GameEventManager::Instance();
    const Ref<Transform> target = manager.MarkedLead();
    hasTarget = target != nullptr;
    aim.reset();
    if (target) {
        aim = manager.LeadsAlongTheStreets(target)
                  ? wayBack.NextCorner(Character::PlayerInteractionsManager::Instance()->GetPlayerPosition(),
                                       target->Position(), {})
                  : target->Position();
    }
    ShowModel();
    // Without an aim the arrow keeps its last place and turn, and its bobbing does not advance.
    if (aim) {
        HoverAndPoint(GetTransform(), {Shift, currShift, AmpValue, AnimSpeed}, *aim, animValue);
    }
}

void DirectionArrow::OnFrame() {
    // A dialog, pause or panel may open between physics steps, so the model's visibility is
    // checked every frame as well.
    ShowModel();
}

void DirectionArrow::ShowModel() {
    // Hiding the model rather than the object keeps the arrow here for the quest that comes next.
    ShowHoveringArrow(*Model, hasTarget);
}

}  // namespace Game::Quests
