#include "game/quest/panels/DirectionArrow.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/dialog/DialogManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/parts/VehicleSpecific.h"

using namespace Engine;

namespace Game::Quests {

void DirectionArrow::Describe(TypeBuilder<DirectionArrow>& type) {
    type.Field("Shift", &DirectionArrow::Shift);
    type.Field("AnimSpeed", &DirectionArrow::AnimSpeed);
    type.Field("Model", &DirectionArrow::Model);
    type.Method("RefreshShift", &DirectionArrow::RefreshShift);
}
REGISTER_CLASS(DirectionArrow);

void DirectionArrow::OnStart() {
    RefreshShift(Character::PlayerInteractionsManager::Instance()->Player()->NPCShootVectorOffset());
}

void DirectionArrow::OnPhysicsStep() {
    const Ref<Qwest> quest = GameEventManager::Instance()->MarkedQwest;
    const Ref<Transform> target = quest ? quest->GetQwestTarget() : nullptr;
    hasTarget = target != nullptr;
    ShowModel();
    if (!target) {
        return;
    }
    GetTransform().SetPosition(NextPosition());
    GetTransform().LookAt(target->Position());
    animValue += AnimSpeed;
    if (animValue > Math::Pi) {
        animValue = -Math::Pi;
    }
}

void DirectionArrow::OnFrame() {
    // The game stands still during a dialog, with no steps.
    ShowModel();
}

void DirectionArrow::ShowModel() {
    const bool isDialogPlaying =
        DialogSystem::DialogManager::HasInstance() && DialogSystem::DialogManager::Instance()->IsPlaying();
    // Hiding the model rather than the object keeps the arrow here for the quest that comes next.
    Model->SetActive(hasTarget && !isDialogPlaying);
}

Vector3 DirectionArrow::NextPosition() const {
    constexpr float RagdollFollowRate = 5.0f;
    const auto& interactions = *Character::PlayerInteractionsManager::Instance();
    const Vector3 bob = GetTransform().Forward() * (std::cos(animValue) * AmpValue);
    if (interactions.IsDrivingAVehicle()) {
        const Vehicle::DrivableVehicle& vehicle = *interactions.LastDrivableVehicle;
        return vehicle.GetTransform().TransformPoint(vehicle.VehicleSpecificPrefab->ArrowPosOffset) + bob;
    }
    if (const Ref<Transform> hips = interactions.Player()->GetRagdollHips()) {
        const Vector3 goal = hips->Position() + Shift + bob;
        return Vector3::Lerp(GetTransform().Position(), goal, Time::Delta() * RagdollFollowRate);
    }
    return interactions.Player()->GetTransform().Position() + currShift + bob;
}

}  // namespace Game::Quests
