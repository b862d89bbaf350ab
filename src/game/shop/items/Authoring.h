#pragma once

#include "engine/scene/Component.h"
#include "game/character/WeaponNameList.h"
#include "game/shop/items/SkinSlot.h"

// Aids for those who write the catalogue and its screens. The running game reads none of them.

namespace Engine {
class Material;
class Widget;
}  // namespace Engine

namespace Game::Weapons {
class Weapon;
}

namespace Game::Items {

/// A material and the slots that it is meant for.
class GameItemSkinVN final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameItemSkinVN>& type);

    Engine::Ref<Engine::Material> Material;
    Engine::List<SkinSlot> Slots;
};

}  // namespace Game::Items

namespace Game::Shop {

/// Ties a weapon's name to one of the hero's weapons.
struct WeaponProfile {
    static void Describe(Engine::TypeBuilder<WeaponProfile>& type);

    WeaponNameList WeaponName = WeaponNameList::None;
    Engine::Ref<Weapons::Weapon> PlayerWeaponLink;
};

/// Makes a panel fill its parent exactly.
void FixPanelRect(Engine::Widget& panel);

}  // namespace Game::Shop
