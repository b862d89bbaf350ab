/*
 * Picks the next job once a physics step, times how long its start has been out of view, and from
 * that decides whether the arrow points and where. The step alone moves and turns the arrow, while
 * both step and frame show or hide it by the state that the last step left. OnStart must come
 * first, as hovering over a hero on foot uses the shift worked out there.
 */
#include "game/quest/panels/NextJobArrow.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/quest/QwestStart.h"
#include "game/quest/Target.h"
#include "game/quest/panels/HoverOverHero.h"
#include "game/quest/panels/QuestStatusLine.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Quests {

void NextJobArrow::Describe(TypeBuilder<NextJobArrow>& type) {
    type.Field("Shift", &NextJobArrow::Shift);
    type.Field("AnimSpeed", &NextJobArrow::AnimSpeed);
    type.Field("ComesBackAfter", &NextJobArrow::ComesBackAfter);
    type.Field("Model", &NextJobArrow::Model);
    type.Field("WayEvery", &NextJobArrow::WayEvery);
    type.Field("CornerPassed", &NextJobArrow::CornerPassed);
    type.Field("CornerRoom", &NextJobArrow::CornerRoom);
    type.Property("IsPointing", &NextJobArrow::IsPointing);
    type.Property("Way", &NextJobArrow::Way);
}
REGISTER_CLASS(NextJobArrow);

void NextJobArrow::OnStart() {
    standingShift = Shift + Character::PlayerInteractionsManager::Instance()->Player()->NPCShootVectorOffset();
}

void NextJobArrow::OnPhysicsStep() {
    const NextJob next = FindNextJob(*GameEventManager::Instance());
    // One step with the start in view, or with no job, sets the count back to zero: with
    // ComesBackAfter at 1, a glimpse after 0.9 seconds costs another full second.
    outOfViewSeconds = next.Quest && !IsStartInView(next.Quest) ? outOfViewSeconds + Time::Delta() : 0.0f;
    isPointing = next.Quest && outOfViewSeconds >= ComesBackAfter;
    aim.reset();
    if (next.Quest) {
        // A quiet arrow still aims, at the start itself, and only a pointing one looks for street
        // corners.
        aim = isPointing ? streetWay.NextCorner(Character::PlayerInteractionsManager::Instance()->GetPlayerPosition(),
                                                next.Quest->StartPosition, {WayEvery, CornerPassed, CornerRoom})
                         : next.Quest->StartPosition;
    }
    ShowModel();
    if (isPointing) {
        HoverAndPoint(GetTransform(), {Shift, standingShift, AmpValue, AnimSpeed}, *aim, animValue);
    }
}

void NextJobArrow::OnFrame() {
    ShowModel();
}

void NextJobArrow::ShowModel() {
    // A fighter's bar over his head stands where the arrow hovers, and the player looks at the fight, not the way on.
    ShowHoveringArrow(*Model, isPointing && !IsHeroInAFight());
}

bool NextJobArrow::IsStartInView(const Ref<Qwest>& quest) {
    // A start that is not found, or has no target, counts as out of view, so the arrow points to
    // it.
    const Ref<QwestStart> found = Quests::StartOf(*quest);
    return found && found->target && found->target->IsInView();
}

}  // namespace Game::Quests
