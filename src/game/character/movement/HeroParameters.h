/*
 * Gathers the names by which the movement code speaks to the hero's animator graph, so that each
 * is spelt in one place. Parameters are written through calls such as `SetBool`, `SetInt` and
 * `SetTrigger`, while the names in `HeroStates` are for asking which state is playing.
 */
#pragma once

#include "engine/animation/graph/AnimatorName.h"

/// The parameters that a hero's animator graph must have.
namespace Game::Character::HeroParameters {

inline const Engine::AnimatorName Forward = "Forward";
inline const Engine::AnimatorName Turn = "Turn";
inline const Engine::AnimatorName Crouch = "Crouch";
// Also lowered by `GetInOutVehicle` when he jumps out in mid-air, ahead of any ground check.
inline const Engine::AnimatorName OnGround = "OnGround";
inline const Engine::AnimatorName Jump = "Jump";
inline const Engine::AnimatorName JumpLeg = "JumpLeg";
inline const Engine::AnimatorName Strafe = "Strafe";
inline const Engine::AnimatorName StrafeDir = "StrafeDir";
inline const Engine::AnimatorName Sprint = "Sprint";
inline const Engine::AnimatorName IsMoving = "IsMoving";
inline const Engine::AnimatorName Reset = "Reset";
inline const Engine::AnimatorName Die = "Die";
inline const Engine::AnimatorName GroundedSpeedMultiplier = "GroundedSpeedMultiplier";

inline const Engine::AnimatorName ClimbLow = "ClimbLow";
inline const Engine::AnimatorName ClimbMedium = "ClimbMedium";
inline const Engine::AnimatorName NearWall = "NearWall";
inline const Engine::AnimatorName IsOnWater = "IsOnWater";
inline const Engine::AnimatorName UseSuperheroLandings = "UseSuperheroLandings";
inline const Engine::AnimatorName Gliding = "Gliding";
// Separate from `Flying` below; setting one does not set the other.
inline const Engine::AnimatorName IsFlying = "IsFlying";

inline const Engine::AnimatorName ShootRopeFly = "ShootRopeFly";
inline const Engine::AnimatorName ShootRopeDrag = "ShootRopeDrag";
inline const Engine::AnimatorName RopeFail = "RopeFail";
inline const Engine::AnimatorName Flying = "Flying";
// This name and the next begin with a small letter, unlike the others, and the graph has to spell
// them the same way.
inline const Engine::AnimatorName silkMoveType = "silkMoveType";
inline const Engine::AnimatorName isSilkMove = "isSilkMove";
inline const Engine::AnimatorName DoAbility = "DoAbility";

inline const Engine::AnimatorName DoMelee = "DoMelee";
inline const Engine::AnimatorName DoSmash = "DoSmash";
inline const Engine::AnimatorName Melee = "Melee";
inline const Engine::AnimatorName MeleeWeaponType = "MeleeWeaponType";
/// How the melee weapon in the hand is carried between blows (`Weapons::CarryPose`).
inline const Engine::AnimatorName CarriedMeleeType = "CarriedMeleeType";
inline const Engine::AnimatorName MeleeWeaponAttackSpeed = "MeleeWeaponAttackSpeed";
inline const Engine::AnimatorName RangedWeaponType = "RangedWeaponType";
inline const Engine::AnimatorName RangedWeaponShoot = "RangedWeaponShoot";
inline const Engine::AnimatorName RangedWeaponRecharge = "RangedWeaponRecharge";

// A trigger, like `GetOut` and `StartInCar`. `GetInOutVehicle` and `StartInCar` set the values
// that go with it first, so that they are in place when it fires.
inline const Engine::AnimatorName GetIn = "GetIn";
inline const Engine::AnimatorName GetOut = "GetOut";
inline const Engine::AnimatorName JumpOut = "JumpOut";
// A flag that keeps its value until it is set again; a jump out does not touch it.
inline const Engine::AnimatorName ForceGet = "ForceGet";
inline const Engine::AnimatorName DeadInCar = "DeadInCar";
inline const Engine::AnimatorName StartInCar = "StartInCar";
inline const Engine::AnimatorName CharacterLeftFromVehicle = "CharacterLeftFromVehicle";
// A whole number, the vehicle's type cast to `int`, so renumbering those types changes what the
// graph receives.
inline const Engine::AnimatorName VehicleType = "VehicleType";

}  // namespace Game::Character::HeroParameters

/// The states of its first layer that code asks for.
namespace Game::Character::HeroStates {

// `CanJump` demands this state, so a graph without it would leave him unable to jump.
inline const Engine::AnimatorName Grounded = "Grounded";
inline const Engine::AnimatorName RopeDrag = "RopeDrag";
inline const Engine::AnimatorName Fail = "Fail";

}  // namespace Game::Character::HeroStates
