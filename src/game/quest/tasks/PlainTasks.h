#pragma once

#include "engine/math/Quaternion.h"
#include "game/quest/tasks/BaseTask.h"

namespace Game::Shop {
enum class WeaponNameList;
}  // namespace Game::Shop

namespace Game::Quests {

/// Makes a loop: it sends the quest back to `ReturnTask` until it has been started so many times.
class CounterTask final : public BaseTask {
public:
    static void Describe(Engine::TypeBuilder<CounterTask>& type);

    int TaskChecksCount = 0;
    std::weak_ptr<BaseTask> ReturnTask;

    void Init(Qwest& quest) override;
    void TaskStart() override;

private:
    int passes = 0;
};

/// Make so many kills in quick succession.
class ComboTask final : public BaseTask {
public:
    static void Describe(Engine::TypeBuilder<ComboTask>& type);

    bool WeaponDependent = false;  ///< whether a change of weapon breaks the row
    Shop::WeaponNameList RequiredWeapon{};
    int RequiredComboCount = 0;

    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;

private:
    void HearCombo(Shop::WeaponNameList weapon, int count);

    int best = 0;
};

/// Buy an item in the shop, which highlights the way to it.
class BuyGameItemTask final : public BaseTask {
public:
    static void Describe(Engine::TypeBuilder<BuyGameItemTask>& type);

    int ItemID = 0;
    int AddMoneyBeforeStartTask = 0;  ///< given to pay for it
    bool InGems = false;

    void TaskStart() override;
    void Finished() override;
    void BuyItemEvent(Engine::Ref<Items::GameItem> item) override;

private:
    void PayAdvance() const;
};

/// Puts the hero somewhere else and moves on.
class TeleportPlayerToPositionTask final : public BaseTask {
public:
    static void Describe(Engine::TypeBuilder<TeleportPlayerToPositionTask>& type);

    Engine::Vector3 targetPosition;
    Engine::Quaternion targetRotarion;

    void TaskStart() override;
};

}  // namespace Game::Quests
