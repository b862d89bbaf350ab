/*
 * Decides whether a bonus may be bought and which look-ups find it, and describes packs of items.
 * Bonuses are matched by kind and value, packs by their list.
 */
#include "game/shop/items/GameItemBonus.h"

#include "engine/scene/Essentials.h"
#include "game/character/progress/PlayerInfoManager.h"

using namespace Engine;

namespace Game::Items {

REGISTER_CLASS(GameItemBonus);

void GameItemBonus::Describe(TypeBuilder<GameItemBonus>& type) {
    type.Inherits<GameItem>();
    type.Field("BonusType", &GameItemBonus::BonusType);
    type.Field("BonusValue", &GameItemBonus::BonusValue);
}

bool GameItemBonus::CanBeBought() const {
    using Wallet = Character::PlayerInfoManager;
    switch (BonusType) {
        case BonusTypes::VIP:
            // At VIP level 2 a bonus of 2 is refused and one of 3 is allowed.
            return Wallet::VipLevel() < BonusValue;
        case BonusTypes::Money:
            // Compares with the room left in the wallet: with a limit of 1000 and 900 owned, 100
            // fits and 101 does not.
            return BonusValue <= Wallet::Instance()->GetMaxValue(Character::PlayerInfoType::Money) - Wallet::Money();
        default:
            return true;
    }
}

bool GameItemBonus::SameParametrWithOther(const ItemParameters& values) const {
    // The kind alone matches a bonus of whatever value; kind and value together match only that
    // value.
    return values == ItemParameters{BonusType} || values == ItemParameters{BonusType, BonusValue};
}

REGISTER_CLASS(GameItemPack);

void GameItemPack::Describe(TypeBuilder<GameItemPack>& type) {
    type.Inherits<GameItem>();
    type.Field("PackedItems", &GameItemPack::PackedItems);
}

}  // namespace Game::Items
