/*
 * Carries the rotor speed between the controller that raises it and the body that shows it. While
 * a pilot flies, the controller sets the speed and each physics step here turns it into blade
 * rotation, drag and sound. Once the controller is gone the same step runs the speed down to zero.
 * The guns exist only between Drive and GetOut or DeInit.
 */
#include "game/vehicle/helicopter/DrivableHelicopter.h"

#include "engine/audio/SoundSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/vehicle/helicopter/HelicopterController.h"
#include "game/vehicle/helicopter/HelicopterGunController.h"
#include "game/vehicle/parts/Attachment.h"

using namespace Engine;

namespace Game::Vehicle {

void DrivableHelicopter::Describe(TypeBuilder<DrivableHelicopter>& type) {
    type.Inherits<DrivableVehicle>();
    type.Field("GunController", &DrivableHelicopter::GunController);
    type.Field("MinigunPoint", &DrivableHelicopter::MinigunPoint);
    type.Field("RocketsPoints", &DrivableHelicopter::RocketsPoints);
    type.Field("BigBlade", &DrivableHelicopter::BigBlade);
    type.Field("SmallBlade", &DrivableHelicopter::SmallBlade);
    type.Field("AdditionalObstacles", &DrivableHelicopter::AdditionalObstacles);
    type.Field("RigidbodyMaxDrag", &DrivableHelicopter::RigidbodyMaxDrag);
    type.State("bladesRotateSpeed", &DrivableHelicopter::bladesRotateSpeed);
    type.Property("IsGrounded", &DrivableHelicopter::IsGrounded);
}
REGISTER_CLASS(DrivableHelicopter);

void DrivableHelicopter::OnCreate() {
    DrivableVehicle::OnCreate();
    bladesSound = FindInChildren<SoundSource>();
    bladesSound->Stop();
    // Read from the template, since no controller exists yet. Without a flight controller there
    // the divisor in TurnRotors stays 1.
    if (const Ref<HelicopterController> flight = VehicleControllerPrefab->Find<HelicopterController>()) {
        maxBladeRotateSpeed = flight->MaxBladesRotateSpeed;
    }
}

void DrivableHelicopter::Init() {
    DrivableVehicle::Init();
    bladesRotateSpeed = 0.0f;
    // Its last use may have ended in the air.
    MainRigidbody()->SetUsesGravity(true);
    // TurnRotors sets the drag only while the blades move, so with the speed at zero an old value
    // would stay.
    MainRigidbody()->SetDrag(0.0f);
}

void DrivableHelicopter::DeInit() {
    DrivableVehicle::DeInit();
    DetachToPool(gunController);
}

bool DrivableHelicopter::IsGrounded() const {
    const Ref<HelicopterController> flight = controller.As<HelicopterController>();
    return !flight || flight->IsGrounded();
}

void DrivableHelicopter::Drive(Ref<Character::Player> driver) {
    DrivableVehicle::Drive(driver);
    // Ends the watch for deep water: in flight the controller minds the water itself.
    StopAllRoutines();
    // A second Drive with guns still held must not mount another set.
    if (GunController && !gunController) {
        gunController = AttachGuns(GunController, GetTransform()).As<HelicopterGunController>();
        gunController->Init(this, driver);
    }
}

void DrivableHelicopter::GetOut() {
    DrivableVehicle::GetOut();
    DetachToPool(gunController);
}

bool DrivableHelicopter::AddObstacle() {
    const bool isAdded = DrivableVehicle::AddObstacle();
    // The extra boxes follow the base's answer, so a refused obstacle leaves them off.
    if (isAdded && AdditionalObstacles) {
        AdditionalObstacles->SetActive(true);
    }
    return isAdded;
}

void DrivableHelicopter::RemoveObstacle() {
    DrivableVehicle::RemoveObstacle();
    if (AdditionalObstacles) {
        AdditionalObstacles->SetActive(false);
    }
}

void DrivableHelicopter::OnPhysicsStep() {
    DrivableVehicle::OnPhysicsStep();
    if (bladesRotateSpeed > 0.0f) {
        TurnRotors();
    } else {
        bladesSound->Stop();
    }
}

void DrivableHelicopter::TurnRotors() {
    // With a controller present the speed is its business. Alone, the rotor loses one unit a
    // second: from 10 it stops after ten seconds.
    if (!controller) {
        bladesRotateSpeed = std::max(0.0f, bladesRotateSpeed - Time::Delta());
    }
    BigBlade->GetTransform().Rotate(Vector3::Up * bladesRotateSpeed);
    SmallBlade->GetTransform().Rotate(Vector3::Right * bladesRotateSpeed);

    // At 10 of 20 the power is 0.5, which halves both the pitch and the maximum drag. The step
    // that reaches zero still passes here and so clears the drag.
    const float power = bladesRotateSpeed / maxBladeRotateSpeed;
    MainRigidbody()->SetDrag(RigidbodyMaxDrag * power);
    bladesSound->Pitch = power;
    if (!bladesSound->IsPlaying()) {
        bladesSound->Play();
    }
}

}  // namespace Game::Vehicle
