/*
 * Ends the drive of a car that is a transformer in disguise, by putting a robot from the pool in
 * the car's place. The robot is fetched where the car stands, given a traffic slot, set to its car
 * form and told to transform. After that this autopilot goes back to its own pool.
 */
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/traffic/TrafficManager.h"
#include "game/traffic/drivers/Autopilot.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/transformer/CarTransformer.h"
#include "game/vehicle/transformer/Transformer.h"

using namespace Engine;

namespace Game::Vehicle {

REGISTER_CLASS(TransformerAutopilot);

void TransformerAutopilot::Describe(TypeBuilder<TransformerAutopilot>& type) {
    type.Inherits<Autopilot>();
}

void TransformerAutopilot::DropPassangers() {
    DriverExit = true;
    Halt();

    PoolManager& pools = *PoolManager::Instance();
    SceneObject& disguise = car.Vehicle->GetObject();
    const Transform& place = disguise.GetTransform();
    const Ref<Enemy::BaseNPC> robot = pools.GetFromPool<Enemy::BaseNPC>(disguise.Find<CarTransformer>()->NPCRobotPrefab,
                                                                        place.Position(), place.Rotation());
    const Ref<Transformer> transformer = robot->Find<Transformer>();
    const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::Instance();

    // The robot takes a slot of its own, since the car's goes with this autopilot.
    traffic->TakeTransformerVehicleSlot();
    // Pairs with the slot taken above: it is freed once, just before the robot goes back to its
    // pool, however that comes about.
    pools.AddBeforeReturnEvent(robot, traffic.Get(), [traffic, transformer](SceneObject&) {
        traffic->FreeTransformerVehicleSlot();
        transformer->DeInit();
    });
    robot->WaterSensor->Reset();
    // A pooled robot may have been used before, so its form is set here, ahead of the change that
    // starts from it.
    transformer->currentForm = TransformerForm::Car;
    transformer->Transform(disguise, Character::PlayerInteractionsManager::Instance()->Player());
    // Stays last, since the steps above still work with the car that this autopilot drives.
    pools.ReturnToPool(this);
}

}  // namespace Game::Vehicle
