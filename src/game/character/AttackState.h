#pragma once

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Game::Weapons {
enum class MeleeWeaponType;
enum class RangedWeaponType;
}  // namespace Game::Weapons

namespace Game::Character {

/// A blow. The values go straight to the animator's "Melee".
enum class MeleeAttackState {
    None = -2,
    Idle = -1,  ///< on guard between two blows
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

enum class RangedAttackState { None = -1, Idle, Shoot, Recharge, ShootInFriendly };

/// What a fighter is doing with his weapon in this step, for his animator. A new one is no attack, with bare hands.
struct AttackState {
    static void Describe(Engine::TypeBuilder<AttackState>& type);

    Character::MeleeAttackState MeleeAttackState = Character::MeleeAttackState::None;
    Character::RangedAttackState RangedAttackState = Character::RangedAttackState::None;
    Weapons::RangedWeaponType RangedWeaponType{-1};
    Weapons::MeleeWeaponType MeleeWeaponType{};
    bool Aim = false;
    bool CanAttack = false;
};

}  // namespace Game::Character
