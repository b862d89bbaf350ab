/*
 * Hurts a driver who is deep under water, then runs the ordinary car physics in either case.
 */
#include "game/vehicle/transformer/DrivableCarForTransformer.h"

#include "engine/scene/Essentials.h"
#include "game/npc/status/DriverStatus.h"
#include "game/vehicle/parts/VehicleSpecific.h"

using namespace Engine;

namespace Game::Vehicle {

void DrivableCarForTransformer::Describe(TypeBuilder<DrivableCarForTransformer>& type) {
    type.Inherits<DrivableCar>();
}
REGISTER_CLASS(DrivableCarForTransformer);

void DrivableCarForTransformer::OnPhysicsStep() {
    constexpr float DrowningHeight = -14.0f;
    constexpr float DamagePerDrow = 10.0f;  ///< a second
    const Vector3 position = GetTransform().Position();
    // Half the height is added to the car's position: with a height of 2, damage starts below y =
    // -15. Each 0.02 s step then takes 0.2, which adds up to 10 a second.
    if (CurrentDriver && CurrentDriver->IsInWater &&
        position.y + VehicleSpecificPrefab->MaxHeight / 2.0f < DrowningHeight) {
        CurrentDriver->OnHit(Character::DamageType::Water, nullptr, DamagePerDrow * Time::Delta(), position,
                             Vector3::Zero, 0.0f);
    }
    DrivableCar::OnPhysicsStep();
}

}  // namespace Game::Vehicle
