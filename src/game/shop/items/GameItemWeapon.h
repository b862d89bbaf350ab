#pragma once

#include "game/shop/items/GameItem.h"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Items {

/// A weapon in the catalogue. Unless content gives it others, it has its template's name and picture.
class GameItemWeapon final : public GameItem {
public:
    static void Describe(Engine::TypeBuilder<GameItemWeapon>& type);

    static constexpr float DamageLimit = 300.0f;

    // The best figures of all weapons, at which the shop's bars end.
    static inline float maxDamage = 0.0f;
    static inline float minAttackDelay = 0.0f;

    Engine::Ref<Weapons::Weapon> Weapon;  ///< a template

    void Init() override;
    bool SameParametrWithOther(const ItemParameters& values) const override;

protected:
    void OnContentLoaded() override;
};

}  // namespace Game::Items
