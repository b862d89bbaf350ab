#pragma once

#include "game/shop/items/GameItem.h"

namespace Game::Items {

/// A VIP level, an amount of money or experience, or the key to a weapon slot.
class GameItemBonus final : public GameItem {
public:
    static void Describe(Engine::TypeBuilder<GameItemBonus>& type);

    BonusTypes BonusType = BonusTypes::VIP;
    int BonusValue = 1;

    /// Not a VIP level that the player has, nor money that would not fit into the wallet.
    bool CanBeBought() const override;
    bool SameParametrWithOther(const ItemParameters& values) const override;
};

/// Several items for one price.
class GameItemPack final : public GameItem {
public:
    static void Describe(Engine::TypeBuilder<GameItemPack>& type);

    Engine::List<Engine::Ref<GameItem>> PackedItems;

    bool SameParametrWithOther(const ItemParameters& values) const override { return BeginsWith(values, &PackedItems); }
};

}  // namespace Game::Items
