/*
 * Runs the hero's physics step, from the dangers around him to the order that moves his body.
 * Inputs are read once into `inputs`, and stamina may then change them, so that movement, state
 * choice and animation agree on whether he sprints. The attack decides whether he aims,
 * `ChooseMoveState` turns this and the inputs into a state, `ShowMoveState` brings camera and
 * panels in line with it, and `MoveBody` passes everything to the animation controller. The order
 * matters, because each stage reads what earlier ones left in the shared fields.
 */
#include "engine/audio/SoundSource.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/TurningEffects.h"
#include "game/character/HudLinks.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/progress/views/StatBar.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/SpecialGuns.h"
#include "game/core/sound/SoundManager.h"
#include "game/input/Controls.h"
#include "game/input/InputManager.h"
#include "game/services/help/HelpfullAdsManager.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Character {

namespace {

using Game::Inputs::InputType;

// Seconds without sprint or jump that must pass before stamina starts to refill.
constexpr float StaminaRefillDelayTimeout = 1.5f;
constexpr int OnFootPanel = 0;
constexpr int FlightPanel = 1;

bool IsPressed(InputType slot) {
    return Game::Inputs::InputManager::Instance()->GetInput(slot, false);
}

void SelectCameraConfiguration(const std::string& name) {
    Cameras::CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode(name);
}

// Aiming has two views, one for an attack with a ranged weapon and one for everything else. States
// not listed, such as `Default`, use the standard view.
const char* CameraConfigurationOf(Player::MoveState state, bool isShooting) {
    using enum Player::MoveState;
    switch (state) {
        case Aim:
        case FlyAim:
            return isShooting ? "Aim" : "MeleeAim";
        case Crouch:
            return "Crouch";
        case Sprint:
            return "Sprint";
        case Fly:
            return "SuperFly";
        case FlySprint:
            return "SuperFlySprint";
        default:
            return "Default";
    }
}

}  // namespace

void Player::OnPhysicsStep() {
    Human::OnPhysicsStep();
    EnforceHeightLimit();
    // Comes before the drowning check, which reads `IsSwiming` to tell an exhausted swimmer from
    // someone wading.
    IsSwiming = CheckSwiming();
    IsDrowning = CheckDrowning();

    // Any of those may have felled him.
    if (Remote || !GetObject().IsActive()) {
        return;
    }
    // From here the order is fixed: `ProceedStamina` can cancel the sprint or force full forward
    // input, and `UpdateMove` turns that input into a direction.
    ReadInputs();
    mode = Cameras::CameraManager::Instance()->GetCurrentCameraMode();
    ProceedStamina();
    Health->DoFixedUpdate();
    UpdateMove();
    Footsteps();

    // He has reached the door.
    if (!IsEnabled()) {
        return;
    }
    if (Dead) {
        Cameras::CameraManager::Instance()->SetMode(Cameras::Modes::Type::Dead);
    }
    if (inputs.reset) {
        Cameras::CameraManager::Instance()->ResetCameraMode();
        Resurrect();
    }

    const bool isAiming = UpdateAttack();
    const MoveState previous = state;
    state = ChooseMoveState(isAiming);
    ShowMoveState(previous);
    MoveBody();
}

void Player::EnforceHeightLimit() {
    if (ToHighToFly()) {
        // The damage is a rate per second, spread over the steps by the length of each.
        OnHit(DamageType::Instant, nullptr, animController->OverHighDamagePerTic * Time::Delta(), {}, {});
    }
    // The flash is shared with the vehicle he sits in, which shows its own dangers: he turns off only what he showed.
    const bool isTooHigh = ToHighToFly() && !Dead;
    // The exchange stores the new value while the old one is compared, so the display is told only
    // when the danger begins or ends.
    if (isTooHigh != std::exchange(showsHeightDanger, isTooHigh)) {
        HudLinks::ShowHeightDanger(isTooHigh);
    }
}

// With a `SwimOffset` of -1.5 he starts to swim when deeper than 1.5 and stops at 1.48 or less.
// Without that gap he would flicker between swimming and standing on the surface. The previous
// result is read from `IsSwiming`, so the caller must store what is returned.
bool Player::CheckSwiming() {
    // A swimmer floats at the very depth at which swimming begins, so he needs a margin to stay one.
    constexpr float Margin = 0.02f;
    const float depth = animController->SurfaceSensor->CurrWaterSurfaceHeight() - GetTransform().Position().y;
    const bool isDeep = depth > std::abs(SwimOffset) - (IsSwiming ? Margin : 0.0f);
    const bool swims = IsInWater && isDeep && !IsFlying() && !IsTransformer;
    if (swims) {
        Swim();
    }
    return swims;
}

// Water harms a swimmer without stamina, a transformer, and a hero in a deeply sunk vehicle;
// flying prevents it in every case.
bool Player::CheckDrowning() {
    if (!animController->SurfaceSensor->InWater() || IsFlying()) {
        return false;
    }
    const PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    const bool isExhausted = IsSwiming && stats.stamina->Current <= 0.0f;
    if (!isExhausted && !IsTransformer && !interactions.inVehicle) {
        return false;
    }
    // Seated, his sensor is at the vehicle's floor, which water reaches long before it reaches him: he drowns only once
    // the vehicle itself is deep in water, not in the shallows at a slipway's foot where its sills are still dry.
    if (interactions.inVehicle && !IsTransformer && !interactions.IsInVehicleDeepInWater()) {
        return false;
    }
    // `DamagePerDrow` works as a number of seconds: with a `Max` of 100 and a value of 10, the
    // hits add up to 10 a second, enough to use up full health in 10 seconds.
    OnHit(DamageType::Water, nullptr, Health->Max / DamagePerDrow * Time::Delta(), {}, {});
    return true;
}

void Player::ReadInputs() {
    inputs = {.moveInput = inputManager->GetInput(InputType::Move, Vector2::Zero),
              .crouch = IsPressed(InputType::Crouch),
              .sprint = IsPressed(InputType::Sprint),
              .reset = IsPressed(InputType::Reset),
              .jump = IsPressed(InputType::Jump),
              .shootRope = IsPressed(InputType::ShootRope),
              .fly = IsPressed(InputType::Fly)};
}

// Swimming drains stamina and rules out refilling. Otherwise it refills once the delay has run
// out, provided that he neither sprints nor jumps and his forward drive is below one half.
void Player::ProceedStamina() {
    constexpr float RestingDrive = 0.5f;
    CharacterStat& stamina = *stats.stamina;
    const float cost = IsFlying() ? StaminaPerFlySprint : StaminaPerSprint;
    const float drive = animController->GetForwardAmount();
    StaminaRefillDelay -= Time::Delta();
    if (IsSwiming) {
        stamina.SetAmount(-StaminaPerSwim * Time::Delta());
    } else if (StaminaRefillDelay <= 0.0f && !inputs.sprint && !inputs.jump && drive < RestingDrive) {
        stamina.DoFixedUpdate();
    }

    // `cost` is per second, yet a sprint needs a full second's worth in hand. At a cost of 10 he
    // is refused with 9.9 left, although a step of 0.02 seconds would take just 0.2. Clearing the
    // input here keeps the later stages from sprinting too.
    if (inputs.sprint && stamina.Current < cost) {
        inputs.sprint = false;
        if (stamina.StatDisplay) {
            stamina.StatDisplay->OnChanged(cost);
        }
    }
    if (inputs.sprint) {
        // Sprinting means full forward whatever the stick says, but stamina is spent, and the
        // refill delay restarted, only while he really moves forward.
        inputs.moveInput.y = 1.0f;
        if (drive > 0.0f) {
            stamina.SetAmount(-cost * Time::Delta());
            StaminaRefillDelay = StaminaRefillDelayTimeout;
        }
    }
    WarnOfLowStamina();

    // Such a gun shows his stamina as its ammunition.
    if (const auto gun = weaponController->CurrentWeapon().As<Weapons::EnergyAmmoRangedWeapon>()) {
        weaponController->UpdateAmmoText(gun);
    }
}

// There are two separate limits. Too little for a jump brings the offer of help; below 15 percent
// of the maximum, 15 out of 100 for example, the warning sound plays and the bar blinks until he
// recovers.
void Player::WarnOfLowStamina() {
    constexpr float LowShare = 0.15f;
    const CharacterStat& stamina = *stats.stamina;
    if (stamina.Current < StaminaPerJump && HelpfullAdsManager::HasInstance()) {
        HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::Stamina);
    }

    if (stamina.Current >= LowShare * stamina.Max) {
        if (StaminaAduioSource->IsPlaying()) {
            StaminaAduioSource->Stop();
        }
        return;
    }
    if (!StaminaAduioSource->IsPlaying()) {
        StaminaAduioSource->Play();
    }
    if (const Ref<StatBar> bar = stamina.StatDisplay.As<StatBar>()) {
        bar->Blink(bar->BarColor);
    }
}

// A jump is paid for at once, not per second, and holds back the refill just as a sprint does.
void Player::ChangeStaminaForJump() {
    stats.stamina->SetAmount(-StaminaPerJump);
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

void Player::UpdateMove() {
    constexpr float WalkingPace = 0.5f;
    if (MoveToCar) {
        WalkToVehicle();
    } else {
        // On foot the view is flattened and brought back to full length, so looking down does not
        // slow him. In flight its tilt is kept, so pushing forward while looking up makes him
        // climb.
        camForward = IsFlying() ? cam->Forward() : cam->Forward().WithY(0.0f).Normalized();
        move = camForward * inputs.moveInput.y + cam->Right() * inputs.moveInput.x;
        MoveToCarTimer = 0.0f;
        agent->SetEnabled(false);
    }
    // Forward and sideways together would give a length of about 1.41, making diagonal movement
    // faster than straight.
    move = Vector3::ClampLength(move, 1.0f);
    // The button reverses the default: pressed, it makes a runner walk, and someone who walks by
    // default goes at full pace.
    if (IsPressed(InputType::Walk) != WalkByDefault) {
        move *= WalkingPace;
    }
}

void Player::Footsteps() {
    constexpr float PitchOfHeight = 0.75f;
    SoundSource& source = *AudioSource;
    const float volume = SoundManager::instance()->GetSoundValue();
    if (!IsFlying()) {
        // Runs once after a flight: the wind is stopped, and the pitch and volume it had changed
        // are put back before footsteps use the source.
        if (std::exchange(FlyingSound, false)) {
            source.Stop();
            source.Pitch = 1.0f;
            source.Volume = volume;
        }
        Human::Footsteps();
        return;
    }

    // Taken from the scene's default hero, whoever is in play.
    const List<Ref<SoundClip>>& winds = PlayerManager::Instance()->DefaulPlayer()->FlySounds;
    if (!source.IsPlaying() && !winds.empty()) {
        source.Clip = Random::Shared().Pick(winds);
        source.Play();
    }
    FlyingSound = true;
    const float pace =
        std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
    const float height = GetTransform().Position().y / animController->MaxHigh;
    source.Pitch = pace + PitchOfHeight * height * height;
    source.Volume = Math::Clamp01(pace + height * height) * volume;
}

bool Player::HoldsGun() const {
    return weaponController && weaponController->CurrentWeapon().Is<Weapons::RangedWeapon>();
}

bool Player::UpdateAttack() {
    const bool attack = IsPressed(InputType::Fire) && !Dead && animController->CanShootInCurrentState();
    const bool aim = IsPressed(InputType::Aim) && !Dead && !inputs.shootRope &&
                     (animController->AnimOnGround || IsFlying()) && HoldsGun();

    Weapons::TargetManager& targets = *Weapons::TargetManager::Instance();
    if (targets.UseAutoAim) {
        // While he fires the crosshair stays put; it moves, and takes its colour, only when
        // auto-aim has a target and he is not attacking.
        targets.MoveCrosshair = !attack && targets.AutoAimTarget;
        targets.ColorCrosshair = targets.MoveCrosshair;
    }
    if (UpdateAttackState(attack).CanAttack) {
        Attack();
    }
    // Read after `UpdateAttackState`, so an aim left there by the attack counts as well as the
    // button.
    return aim || attackState.Aim;
}

// Sprint wins over aiming, and aiming over crouching. A pending flight switch skips all three, so
// that the new default state can come through even while one of those inputs is held. A sprint in
// the air without flight counts as the default state.
Player::MoveState Player::ChooseMoveState(bool isAiming) {
    if (!needToSwitchDefMoveState) {
        if (inputs.sprint && !inputs.fly) {
            if (IsFlying()) {
                return MoveState::FlySprint;
            }
            return animController->AnimOnGround ? MoveState::Sprint : MoveState::Default;
        }
        if (isAiming) {
            return IsFlying() ? MoveState::FlyAim : MoveState::Aim;
        }
        if (inputs.crouch) {
            return MoveState::Crouch;
        }
    }
    if (animController->UseSuperFly && inputs.fly && animController->CanStartSuperFly()) {
        // The current state is returned unchanged here; the new `defMoveState` appears on the
        // first later step that does not enter this branch, which also clears the pending flag.
        ToggleFlight();
        return state;
    }
    needToSwitchDefMoveState = false;
    return defMoveState;
}

void Player::ToggleFlight() {
    constexpr float RepeatSeconds = 0.3f;
    // A press usually spans several physics steps. At 0.02 seconds a step, one held for 0.1
    // seconds would otherwise toggle flight about five times.
    if (Time::Now() - moveStateSwitchTime <= RepeatSeconds) {
        return;
    }
    if (IsFlying()) {
        ResetMoveState();
    } else {
        defMoveState = MoveState::Fly;
    }
    needToSwitchDefMoveState = true;
    moveStateSwitchTime = Time::Now();
}

void Player::ShowMoveState(MoveState previous) {
    // Checked before the early return below, because walls can come near or fall away while the
    // state stays the same.
    if (nearWalls != animController->FlyNearWalls()) {
        nearWalls = animController->FlyNearWalls();
        const char* inTheOpen = state == MoveState::FlySprint ? "SuperFlySprint" : "SuperFly";
        SelectCameraConfiguration(nearWalls ? "SuperFlyNearWalls" : inTheOpen);
    }
    if (state == previous) {
        return;
    }

    // Only the two base states choose a panel, so sprinting, aiming or crouching keeps the one
    // already shown.
    if (state == MoveState::Default || state == MoveState::Fly) {
        const int panel = state == MoveState::Fly ? FlightPanel : OnFootPanel;
        Game::Inputs::Controls::SetControlsSubPanel(ControlsType::Character, panel);
    }
    SelectCameraConfiguration(CameraConfigurationOf(state, attackState.RangedAttackState != RangedAttackState::None));
    const Ref<Cameras::SprintShake> shake = Cameras::EffectManager::Instance()->Create<Cameras::SprintShake>();
    // The shake loops from the step on which the sprint begins until the one on which it ends, so
    // it is touched only at these changes.
    if (state == MoveState::Sprint) {
        shake->Loop = true;
        shake->Play();
    } else if (previous == MoveState::Sprint) {
        shake->Stop();
    }
}

void Player::MoveBody() {
    constexpr float LookDistance = 100.0f;
    // The chosen state has the last word: if a sprint won over the aim, the flag is cleared here
    // before the controller sees it.
    attackState.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    Aim(attackState.Aim);
    HoldLookReference();
    if (MoveToCar || IsSwiming || PlayerInteractionsManager::Instance()->inVehicle) {
        // Walking to a vehicle, swimming or sitting in one cancels the attack and the aim. The
        // weapon types are carried over and all other fields fall back to their defaults.
        attackState = {.RangedWeaponType = attackState.RangedWeaponType,
                       .MeleeWeaponType = attackState.MeleeWeaponType};
    }
    // Jump and sprint are withheld while he walks to a vehicle. The look position is a point 100
    // units ahead along his line of sight, not something he has actually hit with a ray.
    animController->Move({.camMove = move,
                          .inputMove = {inputs.moveInput.x, inputs.moveInput.y, 0.0f},
                          .lookPos = GetTransform().Position() + LookVector() * LookDistance,
                          .crouch = state == MoveState::Crouch,
                          .jump = inputs.jump && !MoveToCar,
                          .die = Dead,
                          .reset = inputs.reset,
                          .sprint = inputs.sprint && !MoveToCar,
                          .shootRope = inputs.shootRope,
                          .fly = IsFlying(),
                          .AttackState = attackState});
}

}  // namespace Game::Character
