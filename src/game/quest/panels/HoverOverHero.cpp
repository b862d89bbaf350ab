#include "game/quest/panels/HoverOverHero.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/parts/VehicleSpecific.h"

using namespace Engine;

namespace Game::Quests {

Vector3 HoverOverHero(const Transform& arrow, Vector3 ragdollShift, Vector3 standingShift, Vector3 bob) {
    constexpr float RagdollFollowRate = 5.0f;
    const auto& interactions = *Character::PlayerInteractionsManager::Instance();
    if (interactions.IsDrivingAVehicle()) {
        const Vehicle::DrivableVehicle& vehicle = *interactions.LastDrivableVehicle;
        return vehicle.GetTransform().TransformPoint(vehicle.VehicleSpecificPrefab->ArrowPosOffset) + bob;
    }
    if (const Ref<Transform> hips = interactions.Player()->GetRagdollHips()) {
        const Vector3 goal = hips->Position() + ragdollShift + bob;
        return Vector3::Lerp(arrow.Position(), goal, Time::Delta() * RagdollFollowRate);
    }
    return interactions.Player()->GetTransform().Position() + standingShift + bob;
}

}  // namespace Game::Quests
