#pragma once

namespace Game::Items {

/// The kinds of catalogue items.
enum class ItemsTypes {
    None = -1,
    Weapon,
    PatronContainer,
    Clothes,
    Accessory,
    Ability,
    Pack,
    Bonus,
    PowerUp,
    Vehicle,
    Money,
    Property,
};

enum class BonusTypes { VIP, Money, WeaponSlot, EXP };

}  // namespace Game::Items
