#pragma once

#include "game/character/WeaponKinds.h"

namespace Game::Character {

using Weapons::MeleeAttackState;
using Weapons::RangedAttackState;

/// What a fighter is doing with his weapon in this step, for his animator. A new one is no attack, with bare hands.
struct AttackState {
    Weapons::MeleeAttackState MeleeAttackState = Weapons::MeleeAttackState::None;
    Weapons::RangedAttackState RangedAttackState = Weapons::RangedAttackState::None;
    Weapons::RangedWeaponType RangedWeaponType = Weapons::RangedWeaponType::None;
    Weapons::MeleeWeaponType MeleeWeaponType = Weapons::MeleeWeaponType::Hand;
    bool Aim = false;
    bool CanAttack = false;
};

}  // namespace Game::Character
