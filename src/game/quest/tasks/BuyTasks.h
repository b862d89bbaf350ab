#pragma once

#include "game/quest/spontaneous/QuestForBuyItem.h"
#include "game/quest/tasks/PointTasks.h"
#include "game/quest/tasks/SearchingTasks.h"

namespace Game::Quests {

/// A kind of task that, as the last of a `QuestForBuyItem`, brings up its offer.
template <class Kind>
class LeadingToOffer : public Kind {
protected:
    void MoveOn() override {
        if (const Engine::Ref<QuestForBuyItem> quest = this->CurrentQwest.template As<QuestForBuyItem>()) {
            quest->MoveToTask(this->NextTask.lock().get());
        } else {
            Kind::MoveOn();
        }
    }
};

class ReachPointTaskBuyTask final : public LeadingToOffer<ReachPointTask> {
public:
    static void Describe(Engine::TypeBuilder<ReachPointTaskBuyTask>& type);
};

class DriveToPointBuyCarTask final : public LeadingToOffer<DriveToPointTask> {
public:
    static void Describe(Engine::TypeBuilder<DriveToPointBuyCarTask>& type);
};

/// Walk to a place after the test drive. As the last task it takes the lent car away.
class FinishDrivingBuyTask final : public LeadingToOffer<ReachPointTask> {
public:
    static void Describe(Engine::TypeBuilder<FinishDrivingBuyTask>& type);

protected:
    void MoveOn() override;
};

/// A massacre with the weapon that is to be offered.
class MassacreTaskBuyItem final : public LeadingToOffer<MassacreTask> {
public:
    static void Describe(Engine::TypeBuilder<MassacreTaskBuyItem>& type);

    void TaskStart() override;
};

}  // namespace Game::Quests
