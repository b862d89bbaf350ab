/*
 * Passes on that something stays inside the trigger, as the side set in SensorType. The report has
 * to be repeated while the contact lasts, because the controller clears its flags after each move.
 */
#include "game/npc/brain/SmartHumanoidCollisionTrigger.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Enemy {

REGISTER_CLASS(SmartHumanoidCollisionTrigger);

void SmartHumanoidCollisionTrigger::Describe(TypeBuilder<SmartHumanoidCollisionTrigger>& type) {
    type.Field("SensorType", &SmartHumanoidCollisionTrigger::SensorType);
    type.Field("HumanoidController", &SmartHumanoidCollisionTrigger::HumanoidController);
}

void SmartHumanoidCollisionTrigger::OnTriggerStay(Collider& /*other*/) {
    if (HumanoidController) {
        HumanoidController->UpdateSensorInfo(SensorType);
    }
}

}  // namespace Game::Enemy
