#pragma once

#include "engine/scene/Component.h"

namespace Game::MiniMap2 {
class MiniMap;
}  // namespace Game::MiniMap2

namespace Game::Character {

class Player;

/// The buttons of the cheat panel, which only debug builds show.
class CheatManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CheatManager>& type);

    Engine::Ref<Engine::SceneObject> cheatPanel;
    int expForAdd = 1'000'000;
    int healthForAdd = 1'000'000;
    int moneyForAdd = 1'000'000;
    int GemsForAdd = 10'000;
    Engine::Ref<Player> player;              ///< the hero when the scene began; the buttons serve whoever is now
    Engine::Ref<MiniMap2::MiniMap> miniMap;  ///< taken when the scene begins

    void AddExperience() const;
    void AddHealth() const;
    void ResetStamina() const;
    void AddMoney() const;
    void AddGems() const;

    /// Gives the money to buy one.
    void GetWeapon() const { AddMoney(); }

    /// Moves the quest that is marked on the map on to its next task.
    void CompleteTask() const;

    /// To the ground or roof under the player's mark on the map.
    void Teleport() const;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Game::Character
