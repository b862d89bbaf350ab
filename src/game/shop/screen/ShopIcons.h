/*
 * A plain record of the looks that the shop's code switches between, with no logic of its own.
 * Colours start as white and scales as one.
 */
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {
// A declaration is enough here, as the sprites are only held through Ref; code that needs the
// sprite itself includes its header.
class Sprite;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Game::Shop {

/// The sprites, colours and labels that the shop's code chooses between.
struct ShopIcons {
    static void Describe(Engine::TypeBuilder<ShopIcons>& type);

    using Sprite = Engine::Ref<Engine::Sprite>;

    // Sprite means the alias above, a reference to an engine sprite, and not the engine's class.
    Sprite Money;
    Engine::Color MoneyColor = Engine::Color::White;
    Sprite Gems;
    Engine::Color GemColor = Engine::Color::White;
    std::string Equip;
    std::string Unequip;
    Sprite LockedSlotSprite;
    Sprite LockedWeaponBGSprite;
    // On and Off fields come in pairs, for the selected and the unselected state; change them
    // together.
    Sprite iconShopWeaponCategoryOn;
    Sprite iconShopWeaponCategoryOff;
    Sprite iconShopWeaponItemOn;
    Sprite iconShopWeaponItemOff;
    Engine::Color ShopCategoryOn = Engine::Color::White;
    Engine::Color ShopCategoryOff = Engine::Color::White;
    Engine::Color ShopItemOn = Engine::Color::White;
    Engine::Vector3 ShopItemBackScaleOn = Engine::Vector3::One;
    Engine::Color ShopItemOff = Engine::Color::White;
    Engine::Vector3 ShopItemBackScaleOff = Engine::Vector3::One;
    // The two price colours also form a pair, and look the same until at least one is set.
    Engine::Color AvailablePriceColor = Engine::Color::White;
    Engine::Color NotAvailablePriceColor = Engine::Color::White;
};

}  // namespace Game::Shop
