#pragma once

#include "game/shop/items/GameItem.h"

namespace Game::Items {

/// One kind of ammunition. The amount that the player owns is the hero's reserve, so it must be priced in money.
class GameItemAmmo final : public GameItem {
public:
    static void Describe(Engine::TypeBuilder<GameItemAmmo>& type);

    Weapons::AmmoTypes AmmoType{};
    Engine::Ref<Engine::SceneObject> ammoPrefab;  ///< a template

    void Init() override;
    bool SameParametrWithOther(const ItemParameters& values) const override { return BeginsWith(values, AmmoType); }
};

}  // namespace Game::Items
