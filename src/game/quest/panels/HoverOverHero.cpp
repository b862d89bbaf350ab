#include "game/quest/panels/HoverOverHero.h"

#include <algorithm>

#include "engine/scene/Essentials.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/player/Player.h"
#include "game/core/scenes/MenuPanelManager.h"
#include "game/core/utilities/GameplayUtils.h"
#include "game/dialog/DialogManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/brain/SmartHumanoidController.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/quest/panels/ArrowModelFacing.h"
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

void HoverAndPoint(Transform& arrow, const HoverSettings& settings, Vector3 target, float& bobAngle) {
    const Vector3 bob = arrow.Forward() * (std::cos(bobAngle) * settings.BobAmplitude);
    arrow.SetPosition(HoverOverHero(arrow, settings.RagdollShift, settings.StandingShift, bob));
    arrow.LookAt(target);
    if (const Ref<ArrowModelFacing> facing = arrow.FindInChildren<ArrowModelFacing>(Inactive::Include)) {
        facing->StandOver(Character::PlayerInteractionsManager::Instance()->GetPlayerPosition().y);
    }
    bobAngle += settings.BobSpeed;
    if (bobAngle > Math::Pi) {
        bobAngle = -Math::Pi;
    }
}

bool IsPlayInView() {
    using DialogSystem::DialogManager;
    if (!DialogManager::HasInstance()) {
        return !GameplayUtils::OnPause();
    }
    // The dialogs' panel switcher is the one of the game's whole interface.
    const DialogManager& dialogs = *DialogManager::Instance();
    const Ref<MenuPanelManager> panels = dialogs.MenuManager;
    const bool isPlayPanelOpen = !panels || !panels->FirstOpen || panels->GetCurrentPanel() == panels->FirstOpen;
    return isPlayPanelOpen && !dialogs.IsPlaying() && !GameplayUtils::OnPause();
}

bool IsHeroInAFight() {
    // As far as a fighter's bar over his head reads beside the hero's, and a gunman fires from.
    constexpr float FightReach = 12.0f;
    const auto& interactions = *Character::PlayerInteractionsManager::Instance();
    const Ref<Character::Player> hero = interactions.Player();
    if (!hero || hero->IsDead()) {
        return false;
    }
    // Only a brain in charge of somebody can have chosen the hero, and there are few of them, where the city lists
    // hundreds of people, pooled ones too: the brains are asked, each about the people it drives.
    const Vector3 heroPosition = interactions.GetPlayerPosition();
    const Character::EntityManager& people = *Character::EntityManager::Instance();
    const auto fightsTheHero = [&](const Ref<Enemy::SmartHumanoidController>& brain) {
        if (!brain || brain->EnemyTarget() != hero) {
            return false;
        }
        const Ref<Enemy::BaseNPC> npc = brain->ControlledNpc();
        if (!npc || npc->CurrentBrain() != brain) {
            return false;
        }
        // A person's status stands for the body that it lies on.
        return std::ranges::any_of(npc->FindAll<Enemy::BaseStatusNPC>(), [&](const Ref<Enemy::BaseStatusNPC>& person) {
            return person->BaseNPC == npc && !person->IsDead() &&
                   people.IsAmongClosestNPCs(person, heroPosition, FightReach);
        });
    };
    return std::ranges::any_of(Enemy::SmartHumanoidController::InCharge(), fightsTheHero);
}

void ShowHoveringArrow(SceneObject& model, bool hasSomethingToPointAt) {
    const bool isShown = hasSomethingToPointAt && IsPlayInView();
    if (model.IsSwitchedOn() != isShown) {
        model.SetActive(isShown);
    }
}

}  // namespace Game::Quests
