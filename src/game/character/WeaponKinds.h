#pragma once

#include "engine/base/Enumeration.h"

// The ways in which weapons are told apart: the hero's attacks, his weapons, people and the shop all speak of them, so
// they lie in the lowest of those folders. Numbers are kept by stored games and read by animator graphs.

namespace Game::Weapons {

enum class WeaponArchetype { Ranged, Grenade, Melee };

/// Decides the slot.
enum class WeaponTypes { None = -1, Melee, Pistol, Rifle, Heavy, Shotgun, SMG };

enum class WeaponSlotTypes { None = -1, Melee, Additional, Main, Heavy, Universal };

enum class ShotSFXType { None = -1, Gun, Laser, AlternativeLaser };

enum class AmmoTypes {
    None = -1,
    mm9,
    Magnum357,
    NATO556mm,
    mm762,
    cal12,
    Rocket,
    HomingRocket,
    Grenade,
    Battery,
    HVBattery
};

/// How a gun is held: the animator's "RangedWeaponType".
enum class RangedWeaponType {
    None = -1,
    Pistol,
    Revolver,
    Shotgun,
    SemiRiffle,
    AssaultRifle,
    Launcher,
    Lasergun,
    RocketLauncher,
    Minigun,
    FireEyes,
};

/// The animator's "MeleeWeaponType".
enum class MeleeWeaponType { Hand, Knife, DoubleHand, BattleAxe };

/// What a gun answers when its owner wants to fire. Only `Shoot` is a permission.
enum class RangedAttackState { None = -1, Idle, Shoot, Recharge, ShootInFriendly };

/// The blow to play: the animator's "Melee".
enum class MeleeAttackState {
    None = -2,
    Idle = -1,
    PunchLeft1 = 0,
    PunchLeft2,
    PunchLeft3,
    PunchRight1,
    PunchRight2,
    PunchRight3,
    PunchRight4,
    StabRight1 = 20,
    StabRight2,
    StabRight3,
    DoubleArmHit1 = 30,
    DoubleArmHit2,
    DoubleArmHit3,
    BattleAxeHit1 = 40,
    BattleAxeHit2,
    LowKickLeft1 = 100,
    LowKickRight1,
    HighKickLeft1,
    HighKickRight1,
    HighKickRight2,
    HighKick360Right1,
    GroundSmash = 125,
};

}  // namespace Game::Weapons

template <>
struct Engine::EnumRange<Game::Weapons::MeleeAttackState> {
    static constexpr int First = -2;
    static constexpr int Last = 125;
};
