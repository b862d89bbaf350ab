/*
 * Carries out the cheat buttons by calling the game's own managers with the amounts set in the
 * fields. The buttons that act on the hero ask PlayerInteractionsManager for him at each press and
 * do not use the stored player. Teleport depends on the map that OnStart fetches, so it must not
 * be called before then.
 */
#include "game/app/panels/CheatManager.h"

#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/character/progress/LevelManager.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/keys/Keys.h"
#include "game/core/managers/GameManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/quest/tasks/BaseTask.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(CheatManager);

void CheatManager::Describe(TypeBuilder<CheatManager>& type) {
    type.Field("cheatPanel", &CheatManager::cheatPanel);
    type.Field("expForAdd", &CheatManager::expForAdd);
    type.Field("healthForAdd", &CheatManager::healthForAdd);
    type.Field("moneyForAdd", &CheatManager::moneyForAdd);
    type.Field("GemsForAdd", &CheatManager::GemsForAdd);
    type.Field("miniMap", &CheatManager::miniMap);
    type.State("player", &CheatManager::player);
    type.Method("AddExperience", &CheatManager::AddExperience);
    type.Method("AddHealth", &CheatManager::AddHealth);
    type.Method("ResetStamina", &CheatManager::ResetStamina);
    type.Method("AddMoney", &CheatManager::AddMoney);
    type.Method("AddGems", &CheatManager::AddGems);
    type.Method("GetWeapon", &CheatManager::GetWeapon);
    type.Method("CompleteTask", &CheatManager::CompleteTask);
    type.Method("Teleport", &CheatManager::Teleport);
}

void CheatManager::OnCreate() {
    // The panel is switched both ways here, so the state it was saved with in the scene does not
    // matter.
    cheatPanel->SetActive(IsDebugBuild);
}

void CheatManager::OnStart() {
    player = PlayerInteractionsManager::Instance()->Player();
    // This replaces whatever the described field was given in the scene.
    miniMap = MiniMap2::MiniMap::Instance();
}

void CheatManager::AddExperience() const {
    LevelManager::Instance()->AddExperience(expForAdd, false);
}

// The one figure is passed for both arguments of Setup. A float holds whole numbers exactly up to
// 16,777,216, so the default of 1,000,000 converts without loss; larger settings may be rounded.
void CheatManager::AddHealth() const {
    const auto health = static_cast<float>(healthForAdd);
    PlayerInteractionsManager::Instance()->Player()->Health->Setup(health, health);
}

void CheatManager::ResetStamina() const {
    PlayerInteractionsManager::Instance()->Player()->stats.stamina->Setup();
}

void CheatManager::AddMoney() const {
    PlayerInfoManager::AddMoney(moneyForAdd);
}

void CheatManager::AddGems() const {
    PlayerInfoManager::AddGems(GemsForAdd);
}

void CheatManager::CompleteTask() const {
    if (const Ref<Quests::Qwest> quest = Quests::GameEventManager::Instance()->MarkedQwest) {
        // NextTask is a weak link, so it is locked for the call; the temporary lasts until the
        // statement ends, which keeps the task alive while MoveToTask runs. With no next task the
        // lock is empty and MoveToTask receives null.
        quest->MoveToTask(quest->GetCurrentTask()->NextTask.lock().get());
    } else if (Managers::GameManager::ShowDebugs) {
        Log::Info("no marked qwest");
    }
}

// Drops a ray through the mark and puts the player at the point it hits. Only the three listed
// layers count, so vehicles or characters on other layers do not stop it. If nothing is hit, the
// player stays where he is.
void CheatManager::Teleport() const {
    constexpr float AboveEverything = 1000.0f;
    // The ray starts above the world's invisible ceiling, and must pass through it.
    static const LayerMask surfaces =
        LayerMask::Of({LayerKeys::Terrain, LayerKeys::Building, LayerKeys::SimpleStaticObject});

    const Vector3 mark = miniMap->UserMark->GetTransform().Position();
    const Ray down{mark + Vector3::Up * AboveEverything, Vector3::Down};
    // The ray is twice as long as its starting height, so it reaches as far below the mark as it
    // began above it: for a mark at height 20 it runs from 1020 down to -980.
    if (const auto ground = Physics::Raycast(down, 2.0f * AboveEverything, surfaces)) {
        PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(ground->Point);
    }
}

}  // namespace Game::Character
