/*
 * Adapts the point, driving and massacre tasks to quests that end in an offer: LeadingToOffer
 * takes over MoveOn, while starting and listening stay with the plain kinds except where a class
 * here adds its own step.
 */
#include "game/quest/tasks/BuyTasks.h"

#include "engine/scene/Essentials.h"
#include "game/quest/QuestFile.h"
#include "game/quest/spontaneous/StartSpontaiousQuest.h"
#include "game/shop/items/GameItem.h"

using namespace Engine;

namespace Game::Quests {

void ReachPointTaskBuyTask::Describe(TypeBuilder<ReachPointTaskBuyTask>& type) {
    type.Inherits<ReachPointTask>();
    NameForQuestFile(type);
}
REGISTER_CLASS(ReachPointTaskBuyTask);

void DriveToPointBuyCarTask::Describe(TypeBuilder<DriveToPointBuyCarTask>& type) {
    type.Inherits<DriveToPointTask>();
    NameForQuestFile(type);
}
REGISTER_CLASS(DriveToPointBuyCarTask);

void FinishDrivingBuyTask::Describe(TypeBuilder<FinishDrivingBuyTask>& type) {
    type.Inherits<ReachPointTask>();
    NameForQuestFile(type);
}
REGISTER_CLASS(FinishDrivingBuyTask);

void FinishDrivingBuyTask::MoveOn() {
    LeadingToOffer::MoveOn();
    // An empty weak pointer counts as expired, so the car is hidden only when no task follows this
    // one.
    if (NextTask.expired()) {
        StartSpontaiousQuest::Instance()->HideTheCar();
    }
}

void MassacreTaskBuyItem::Describe(TypeBuilder<MassacreTaskBuyItem>& type) {
    type.Inherits<MassacreTask>();
    NameForQuestFile(type);
}
REGISTER_CLASS(MassacreTaskBuyItem);

void MassacreTaskBuyItem::TaskStart() {
    const Ref<Items::GameItem> weapon = StartSpontaiousQuest::Instance()->rewardItemWeapon;
    // This is set before the base start, because that start lends whatever weapon WeaponItemID
    // names at the time.
    WeaponItemID = weapon ? weapon->ID : 0;
    MassacreTask::TaskStart();
}

}  // namespace Game::Quests
