#pragma once

#include "game/pickups/PickUp.h"
#include "game/pickups/QwestPickupType.h"

namespace Game::Quests {
class BaseTask;
}  // namespace Game::Quests

namespace Game::PickUps {

/// An item that a quest's task asks for.
class QuestPickUp final : public PickUp {
public:
    static void Describe(Engine::TypeBuilder<QuestPickUp>& type);

    static constexpr float QuestItemSpawnY = 1.0f;  ///< metres above the one who dropped it

    Quests::QwestPickupType type = Quests::QwestPickupType::Phone;
    Engine::Ref<Quests::BaseTask> RelatedTask;

    PickupType Kind() const override { return PickupType::QuestItem; }
    void TakePickUp() override;
    void DeInit() { RelatedTask = nullptr; }
};

}  // namespace Game::PickUps
