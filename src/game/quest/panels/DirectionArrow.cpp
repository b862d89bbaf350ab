#include "game/quest/panels/DirectionArrow.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/dialog/DialogManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/quest/panels/HoverOverHero.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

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
    const Vector3 bob = GetTransform().Forward() * (std::cos(animValue) * AmpValue);
    return HoverOverHero(GetTransform(), Shift, currShift, bob);
}

}  // namespace Game::Quests
