#pragma once

#include "engine/base/Enumeration.h"

namespace Game::Shop {

/// A weapon or ability, as the shop, the quests and stored keys know it. The player reads `Weapon::Name` instead.
enum class WeaponNameList {
    SuperKick = -11,
    Ability = -10,
    Any = -2,
    None = -1,
    Fists,
    Baton,
    Bat,
    SmallKnife,
    Crowbar,
    GolfClub,
    Knife,
    Axe,
    Glock,
    Magnum,
    DesertEagle,
    Ak74,
    M4A1,
    PKM,
    Shotgun,
    ShortShotgun,
    SPAS,
    Uzi,
    Launcher,
    Blaster,
    Lasergun,
    Railgun,
    FLASH,
    RPG,
    Minigun,
    PlasmaBlades,
};

}  // namespace Game::Shop

template <>
struct Engine::EnumRange<Game::Shop::WeaponNameList> {
    static constexpr int First = -11;
    static constexpr int Last = 25;
};
