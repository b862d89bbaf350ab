#pragma once

#include "engine/scene/Component.h"

namespace Game::Character {
class Player;
}  // namespace Game::Character

namespace Game {

/// The game scene's controller: its quality, the first day's gift, and the buttons that offer rewards.
class GameMode final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameMode>& type);

    static inline Engine::Ref<GameMode> Instance;

    Engine::Ref<Engine::Transform> fireEffect;             ///< the muzzle flash's template
    Engine::Ref<Engine::Transform> objButtonGetOutDriver;  ///< the button that the driving tutorial points at
    Engine::Ref<Engine::SceneObject> objButtonAddStamina;
    Engine::Ref<Character::Player> player;

    /// Shows the stamina button while the hero has at most 90 % left.
    void StaminaProcessing();
    void ButtonAddStamina();
    void ButtonSpin();
    void ButtonFreeGem();

protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnAfterFrame() override;

private:
    /// The first day's gun and rounds, stored with the day's record.
    void GiveGift();
    void AnnounceGift();

    float stamina = 0.0f;  ///< at or below this the button shows
};

}  // namespace Game
