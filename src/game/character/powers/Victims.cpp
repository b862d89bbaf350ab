/*
 * Finds what a struck object belongs to and prepares it for being thrown, without keeping state.
 * NpcOf and HipsAbove lead from a part to the whole and give null when nothing fits, so callers
 * have to test the result; Provoke, KeepDown and Unsettle change the victim.
 */
#include "game/character/powers/Victims.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/BodyPartDamageReciever.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/brain/SmartHumanoidController.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/traffic/drivers/DummyDriver.h"
#include "game/vehicle/bike/DrivableMotorcycle.h"
#include "game/vehicle/car/DrivableCar.h"

using namespace Engine;

namespace Game::Character::Victims {

Ref<Enemy::HumanoidStatusNPC> NpcOf(const SceneObject& object) {
    return BodyPartDamageReciever::WholeOf(object.Find<HitEntity>()).As<Enemy::HumanoidStatusNPC>();
}

// The NPC has to have a BaseNPC that FindInParents can reach. If BecomeSmart yields no brain,
// nobody is provoked.
void Provoke(Enemy::HumanoidStatusNPC& npc, HitEntity& attacker) {
    if (const Ref<Enemy::SmartHumanoidController> brain = npc.FindInParents<Enemy::BaseNPC>()->BecomeSmart()) {
        brain->AddTarget(attacker);
        brain->InitBackToDummyLogic();
    }
}

Ref<RigidBody> HipsAbove(Transform& bone) {
    const List<Ref<RigidBody>> bodies = bone.FindAllInParents<RigidBody>();
    // The name has to match exactly; FindIf gives a null pointer when no body bears it.
    const Ref<RigidBody>* hips = bodies.FindIf([](Ref<RigidBody> body) { return body->GetObject().Name() == "hips"; });
    return hips ? *hips : nullptr;
}

void KeepDown(const SceneObject& ragdollOrHips) {
    if (const Ref<Enemy::RagdollWakeUper> wakeUper = ragdollOrHips.FindInChildren<Enemy::RagdollWakeUper>()) {
        wakeUper->SetRagdollWakeUpStatus(false);
    }
}

VehicleKind Unsettle(RigidBody& body) {
    if (body.Find<Vehicle::DrivableCar>()) {
        for (const Ref<WheelCollider>& wheel : body.FindAllInChildren<WheelCollider>()) {
            // Braked wheels would hold the car against the push.
            wheel->SetBrakeTorque(0.0f);
        }
        return VehicleKind::Car;
    }
    const Ref<Vehicle::DrivableMotorcycle> motorcycle = body.Find<Vehicle::DrivableMotorcycle>();
    // A motorcycle without a driver falls through to Other and keeps its rotation lock.
    if (motorcycle && motorcycle->DummyDriver) {
        // Freed so that the motorcycle can topple once its rider is thrown off.
        body.SetLockedRotation(RotationLock::None);
        motorcycle->DummyDriver->DropRagdoll(nullptr, body.GetTransform().Up(), false);
        return VehicleKind::RiddenMotorcycle;
    }
    return VehicleKind::Other;
}

}  // namespace Game::Character::Victims
