#pragma once

#include "game/combat/weapons/RangedWeapon.h"

namespace Game::Weapons {

/// A gun that never reloads: the hero feeds it with stamina, and in other hands it keeps whatever it holds.
class EnergyAmmoRangedWeapon final : public RangedWeapon {
public:
    static void Describe(Engine::TypeBuilder<EnergyAmmoRangedWeapon>& type);

    float EnergyPerShot = 1.0f;  ///< stamina

    void DeInit() override {}
    RangedAttackState GetRangedAttackState() override;
    int AmmoInCartridgeCount() const override;
    int AmmoCount() const override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() const override;
    void ChangeAmmo(int amount) override;
};

/// A gun whose barrels must spin up before it fires.
class MinigunRangedWeapon final : public RangedWeapon {
public:
    static void Describe(Engine::TypeBuilder<MinigunRangedWeapon>& type);

    Engine::Ref<Engine::SceneObject> RotatedObject;
    Engine::Ref<Engine::Transform> RotationAxisY;  ///< the barrels turn about its y; when unset, about their own x
    float RotateToShooting = 10.0f;                ///< degrees a physics step from which it fires
    float CrankingCounter = 1.0f;                  ///< spin gained or lost in a second

    void DeInit() override;
    RangedAttackState GetRangedAttackState() override;

protected:
    void OnPhysicsStep() override;

private:
    float currentRotateSpeed = 0.0f;
};

/// Beams from both eyes; see `FireEyesTracer`.
class FireEyes final : public RangedWeapon {
public:
    static void Describe(Engine::TypeBuilder<FireEyes>& type);

    Engine::Ref<Engine::Transform> SecondMuzzle;

    /// Moves it onto its owner's head.
    void Init() override;
};

}  // namespace Game::Weapons
