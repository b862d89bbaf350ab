#pragma once

#include "engine/scene/Component.h"

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game::Quests {

/// The settings of the quests that start by themselves, and what has been drawn for this visit to the city: one of two
/// branches, and the car or weapon that it lends and then offers.
class StartSpontaiousQuest final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StartSpontaiousQuest>& type);

    /// Throws when there is none.
    static Engine::Ref<StartSpontaiousQuest> Instance();

    float probability = 0.5f;          ///< of a start at each draw; below 0 means 1
    float timeBeforQuestRun = 120.0f;  ///< seconds between draws
    Engine::List<Engine::Ref<Engine::SceneObject>> spontaneousQuestBranches;  ///< the nodes of two root quests
    Engine::List<Engine::Ref<Items::GameItem>>
        bunchOfWeaponRewards;  ///< the last is drawn only in place of one that is owned
    Engine::List<Engine::Ref<Items::GameItem>> bunchOfVehicleRewards;
    float discountValue = 0.5f;              ///< the offer's share of the catalogue's price
    Engine::Ref<Engine::SceneObject> timer;  ///< the `questTimer`'s own object, which lasts until a quest has started

    float timerTime = 0.0f;  ///< seconds between draws, as this visit began; the `questTimer` counts its own
    Engine::Ref<Engine::SceneObject> spontaneousQuestBranche;  ///< none once it has nothing left to offer
    Engine::Ref<Items::GameItem> rewardItemCar;
    Engine::Ref<Items::GameItem> rewardItemWeapon;
    Engine::Ref<Engine::SceneObject> questCar;

    /// Draws what the branch needs, or one of each while there is no branch.
    void DrawRewards();

    /// The branch of a visit begun at that second of game time: one of the first two, by the second's parity. A visit
    /// that draws one whose quest the player has finished brings no call.
    void ChooseBranch(int wholeSeconds);

    /// What the branch of this visit lends and offers: its car or its weapon; none without a branch.
    Engine::Ref<Items::GameItem> BranchReward() const;

    /// Puts the drawn car there, facing that way, in place of one summoned earlier.
    void SummonCar(Engine::Vector3 point, Engine::Quaternion rotation = Engine::Quaternion::Identity);
    void HideTheCar();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool IsBranchOfCar() const;

    /// A spontaneous quest that was under way when the game last ended is offered again, with the same item where the
    /// player still does not own it, in place of this visit's draws.
    void ResumeUnfinishedQuest();

    static inline Engine::Ref<StartSpontaiousQuest> instance;
};

/// Tries now and then to start the spontaneous quest, and destroys its object when it has. Its first draw comes once
/// `timerTime` has run down, and each after it the settings' `timeBeforQuestRun` later, so that a call lost to a time
/// quest or a boss fight comes soon after it rather than a whole first wait later. It counts game time: the game
/// stands still in a talk, the shop, the map and the reward windows, and so does the call.
class questTimer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<questTimer>& type);

    float timerTime = 0.0f;  ///< seconds of play before the first draw; then the time left to the next

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float probability = 0.0f;
    float timeBeforQuestRun = 0.0f;
};

}  // namespace Game::Quests
