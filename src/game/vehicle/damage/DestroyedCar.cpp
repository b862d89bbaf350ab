/*
 * Detaches a wreck's wheels and pushes them outwards, noting where each one sat, then uses those
 * notes to put them back before the wreck returns to its pool. Init must come before
 * DeInitWithDelay's time runs out.
 */
#include "game/vehicle/damage/DestroyedCar.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/core/pools/PoolManager.h"

using namespace Engine;

namespace Game::Vehicle {

void DestroyedCar::Describe(TypeBuilder<DestroyedCar>& type) {
    type.Field("LeftWheels", &DestroyedCar::LeftWheels);
    type.Field("RightWheels", &DestroyedCar::RightWheels);
    type.Field("WheelPushStrength", &DestroyedCar::WheelPushStrength);
}
REGISTER_CLASS(DestroyedCar);

void DestroyedCar::Init() {
    Shed(LeftWheels, -GetTransform().Right());
    Shed(RightWheels, GetTransform().Right());
}

void DestroyedCar::Shed(const List<Ref<RigidBody>>& wheels, Vector3 direction) {
    for (const Ref<RigidBody>& wheel : wheels) {
        Transform& transform = wheel->GetTransform();
        // The pose is relative to the parent, so it must be read before the wheel is detached.
        startedTransforms.push_back({transform, transform.LocalPose()});
        transform.SetParent(nullptr);
        wheel->AddForce(direction * WheelPushStrength);
    }
}

void DestroyedCar::DeInitWithDelay(float delay) {
    CallLater(delay, &DestroyedCar::Reassemble);
}

void DestroyedCar::Reassemble() {
    for (const StartedTranform& wheel : startedTransforms) {
        // The parent comes first, because the saved pose is relative to it. Every wheel is hung
        // directly on this object.
        wheel.Object->SetParent(GetTransform());
        wheel.Object->SetLocalPose(wheel.LocalPose);
    }
    startedTransforms.clear();
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace Game::Vehicle
