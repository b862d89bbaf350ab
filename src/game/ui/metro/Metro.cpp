/*
 * Turns a station's trigger into a ride's entry and plays the scenes at both ends. The trigger
 * makes this station the current one and asks the manager to begin, and the manager calls back
 * into EnterInMetro. Arrival runs through ExitFromMetro on the chosen station. The manager's
 * InMetro stays set from one to the other, which keeps the trigger from starting a new entry while
 * the exit plays.
 */
#include "game/ui/metro/Metro.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/ui/cutscenes/CutsceneManager.h"
#include "game/ui/metro/MetroManager.h"
#include "game/ui/metro/MetroMarkForMiniMap.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::GlobalComponent {

void Metro::Describe(TypeBuilder<Metro>& type) {
    type.Field("EnterPoint", &Metro::EnterPoint);
    type.Field("MainEnterCutsceneManager", &Metro::MainEnterCutsceneManager);
    type.Field("MainExitCutsceneManager", &Metro::MainExitCutsceneManager);
    type.Field("MetroMark", &Metro::MetroMark);
}
REGISTER_CLASS(Metro);

void Metro::OnStart() {
    MetroManager::Instance()->RegisterMetro(this);
    if (!MetroMark) {
        MetroMark = FindInChildren<MiniMap2::MetroMarkForMiniMap>();
    }
}

void Metro::OnTriggerStay(Collider& other) {
    const auto interactions = Character::PlayerInteractionsManager::Instance();
    const Ref<Character::Player> hero = interactions->Player();
    // The collider may sit on a part below the hero, so it is matched by its place in his
    // hierarchy.
    if (!other.GetTransform().IsInside(hero->GetTransform()) || hero->IsDead() || hero->IsFlying() ||
        interactions->inVehicle) {
        return;
    }
    const Ref<MetroManager> manager = MetroManager::Instance();
    // With the station's origin at a height of 10, a hero at 7.5 gives -2.5 and enters, while one
    // at 8.5 gives -1.5 and does not.
    if (!manager->InMetro && hero->GetTransform().Position().y - GetTransform().Position().y < MetroHight) {
        // Set first, because GetInMetro returns at once without a current station.
        manager->CurrentMetro = this;
        manager->GetInMetro();
    }
}

void Metro::EnterInMetro(std::function<void()> callback) {
    MetroManager::Instance()->CurrentMetro = this;
    // An entry that is cut short must still clear InMetro, or the hero could not enter again.
    MainEnterCutsceneManager->Init(std::move(callback), &ExitMetroCallback);
}

void Metro::ExitFromMetro() {
    const Ref<MetroManager> manager = MetroManager::Instance();
    manager->CurrentMetro = this;
    // With no terminus left, another TakeTheSubway does nothing until a station is chosen again.
    manager->TerminusMetro = nullptr;
    Character::PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(*EnterPoint);
    // Finished or cut short, the exit ends the ride in the same way.
    MainExitCutsceneManager->Init(&ExitMetroCallback, &ExitMetroCallback);
}

void Metro::ExitMetroCallback() {
    MetroManager::Instance()->InMetro = false;
}

}  // namespace Game::GlobalComponent
