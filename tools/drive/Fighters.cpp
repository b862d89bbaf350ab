/*
 * Answers who is fighting the hero by measuring and testing the people of the scene against his
 * present position. `IsAfterHero` and `IsHostile` judge one person by different signs: the first
 * by whom he targets, the second by the relations of his faction. `Nearest` takes either as its
 * test, while `Foes` is tied to the first. Nothing is kept between calls, and the player's manager
 * must exist before the hero is looked up.
 */
#include "tools/drive/Fighters.h"

#include "engine/scene/Essentials.h"
#include "game/factions/FactionsManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/brain/SmartHumanoidController.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Drive::Fighters {

namespace {

Game::Character::PlayerInteractionsManager& Hero() {
    return *Game::Character::PlayerInteractionsManager::Instance();
}

}  // namespace

bool IsAfterHero(const Game::Enemy::BaseStatusNPC& person) {
    // The missing `BaseNPC` is ruled out here because the next step goes through it to the brain.
    if (person.IsDead() || !person.GetObject().IsActive() || !person.BaseNPC) {
        return false;
    }
    const Ref<Game::Enemy::SmartHumanoidController> brain = person.BaseNPC->CurrentBrain();
    return brain && brain->EnemyTarget() == Hero().Player();
}

bool IsHostile(const Game::Enemy::BaseStatusNPC& person) {
    using Game::Factions::Faction;
    return !person.IsDead() && person.GetObject().IsActive() &&
           Game::Factions::FactionsManager::Instance()->GetRelations(person.Faction, Faction::Player) ==
               Game::Factions::Relations::Hostile;
}

Ref<Game::Enemy::BaseStatusNPC> Nearest(bool (*isWanted)(const Game::Enemy::BaseStatusNPC&)) {
    const Vector3 hero = Hero().GetPlayerPosition();
    Ref<Game::Enemy::BaseStatusNPC> nearest;
    // Starting from the reach makes one comparison do two jobs: it drops those at exactly 40
    // metres or beyond, and then those no nearer than the best so far.
    float nearestDistance = FoeReach;
    for (const Ref<Game::Enemy::BaseStatusNPC>& person : FindAllInScene<Game::Enemy::BaseStatusNPC>()) {
        const float distance = Vector3::Distance(person->GetTransform().Position(), hero);
        // The cheap distance check comes first, so the test runs only for a person who would
        // become the nearest.
        if (distance < nearestDistance && isWanted(*person)) {
            nearest = person;
            nearestDistance = distance;
        }
    }
    return nearest;
}

List<Ref<Game::Enemy::BaseStatusNPC>> Foes() {
    const Vector3 hero = Hero().GetPlayerPosition();
    List<Ref<Game::Enemy::BaseStatusNPC>> foes = FindAllInScene<Game::Enemy::BaseStatusNPC>();
    foes.RemoveIf([&](const Ref<Game::Enemy::BaseStatusNPC>& person) {
        // The limit is the same as in `Nearest`: somebody at exactly `FoeReach` is out in both.
        return !IsAfterHero(*person) || Vector3::Distance(person->GetTransform().Position(), hero) >= FoeReach;
    });
    return foes;
}

}  // namespace Drive::Fighters
