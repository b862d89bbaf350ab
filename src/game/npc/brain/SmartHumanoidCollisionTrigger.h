#pragma once

#include "game/npc/brain/SmartHumanoidController.h"

namespace Game::Enemy {

/// A trigger at one side of a fighter's body, which tells his brain that the way is blocked there.
class SmartHumanoidCollisionTrigger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SmartHumanoidCollisionTrigger>& type);

    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    Engine::Ref<SmartHumanoidController> HumanoidController;

protected:
    void OnTriggerStay(Engine::Collider& other) override;
};

}  // namespace Game::Enemy
