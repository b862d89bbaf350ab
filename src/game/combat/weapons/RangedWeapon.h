#pragma once

#include "game/combat/weapons/Weapon.h"

namespace Game::Character {
class Player;
}

namespace Game::Weapons {

struct CastResult;
class JointAmmoContainer;

/// A gun whose shots are rays. It fires from a cartridge, which it refills from a reserve: the hero's shared container
/// for that ammunition, or a count of its own.
class RangedWeapon : public Weapon {
public:
    static void Describe(Engine::TypeBuilder<RangedWeapon>& type);

    static constexpr float SaveAmmoTime = 5.0f;              ///< seconds
    static constexpr float TimeToDisableBigGunModel = 1.0f;  ///< seconds
    static constexpr const char* MuzzleName = "Muzzle";

    Weapons::RangedWeaponType RangedWeaponType = Weapons::RangedWeaponType::Pistol;
    bool BigGun = false;  ///< its `WeaponObjects` are shown only while it is in use
    ShotSFXType ShotSfx = ShotSFXType::Gun;
    Engine::Ref<Engine::SceneObject> Tracer;  ///< any object here makes shots leave a trace
    Engine::Ref<Engine::SoundClip> RechargeSound;
    Engine::Ref<Engine::Transform> Muzzle;  ///< when unset, the child of that name
    bool IgnoreMuzzleDirection = false;

    int ShotgunBulletsCount = 8;          ///< rays in one shot of a `Shotgun`
    float ScatterAngle = 0.0f;            ///< degrees; most shots keep near the centre
    float FireKickPower = 0.0f;           ///< degrees by which a shot kicks the hero's camera
    float ShootAlarmRange = 10.0f;        ///< metres within which the hero's shots alarm people
    float RangedFireDistanceNPC = 15.0f;  ///< metres from which others open fire with it

    int AmmoCartridgeCapacity = 1;
    int AmmoOutOfCartridgeCount = 0;  ///< the reserve when there is no container
    bool IsFiniteAmmo = true;         ///< otherwise the reserve never shrinks
    float RechargeDelay = 1.0f;       ///< seconds
    float EnergyCost = 0.0f;          ///< above 0, the hero pays this much stamina for a shot instead of a bullet

    bool IsRecharging = false;
    Engine::Ref<JointAmmoContainer> AmmoContainer;  ///< only in the hero's hands
    Engine::Vector3 LastHitDirectionVector;
    Engine::Vector3 LastHitPosition;
    float LastGetStateTime = 0.0f;

    AttackEvent AmmoChangedEvent;
    AttackEvent RechargeStartedEvent;
    AttackEvent RechargeSuccessfullEvent;
    AttackEvent AfterAttackEvent;  ///< after every ray

    /// Also fills an empty cartridge, at once.
    void Init() override;

    /// Empties the cartridge into the reserve.
    void DeInit() override;

    /// The hero's gun draws on this reserve from now on. What its cartridge holds goes back where it came from and
    /// is loaded again from here, so that each round is counted once.
    void BindAmmoContainer(Engine::Ref<JointAmmoContainer> container);

    void Attack(Engine::Ref<Character::HitEntity> owner) override;
    void Attack(Engine::Ref<Character::HitEntity> owner, Engine::Vector3 direction) override;
    void Attack(Engine::Ref<Character::HitEntity> owner, Engine::Ref<Character::HitEntity> victim) override;

    /// To be asked in every step in which the owner wants to fire. An empty gun starts to reload.
    virtual RangedAttackState GetRangedAttackState();

    virtual int AmmoInCartridgeCount() const;
    virtual void SetAmmoInCartridgeCount(int count) { ammoInCartridgeCount = count; }
    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }

    /// Cartridge and reserve together.
    virtual int AmmoCount() const { return Reserve() + ammoInCartridgeCount; }

    /// "12 / 60", or the cartridge alone when the reserve is endless.
    virtual std::string AmmoCountText() const;

    /// A positive amount goes to the reserve; any other comes out of the cartridge.
    virtual void ChangeAmmo(int amount);

    /// Starts a reload, whatever the state.
    void RechargeCall();
    void RechargeFinish();

    /// The share of `RechargeDelay` that has passed since the last reload began. It goes on past 1.
    float GetRechargeStatus() const;
    void PlayRechargeSound(Engine::Ref<Engine::SoundSource> source) const { PlaySound(source, RechargeSound); }

    /// A new random offset for a unit direction, each time.
    Engine::Vector3 ScatterVector() const;
    void SetScatterCalculateFromMuzzle() { scatterCalculateFromMuzzle = true; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Spends a bullet and announces the shot, if the gun may fire.
    bool PrepareAttack();
    void OnShootAlarm(Engine::Ref<Character::HitEntity> victim) const;

    /// The answer of a gun that is aimed at a friend, busy or loaded; `None` for one that is just empty.
    RangedAttackState StateBeforeReloading();

    int ammoInCartridgeCount = 0;
    Engine::Ref<Character::Player> player;  ///< the owner, when that is the hero

private:
    int Reserve() const;
    void AddToReserve(int amount);
    /// Whether this is the hero's gun, drawing on the reserve that the shop stores.
    bool DrawsOnStoredReserve() const;
    void SaveOwnedRounds() const;
    void CheckRecharge();
    Engine::Routine Recharge();
    bool IsAimedAtFriend() const;
    int RaysPerShot() const;
    void ResolveRay(Engine::Ref<Character::HitEntity> owner, CastResult result, Engine::Vector3 direction);
    void SpawnFireEffect() const;
    void ShowModel(bool isShown) const;
    Engine::Transform& MuzzleOrSelf() const { return Muzzle ? *Muzzle : GetTransform(); }

    float rechargeStartTime = 0.0f;
    float saveAmmoTimer =
        SaveAmmoTime;  ///< a countdown kept with the gun; the rounds are stored at each change of their count instead
    bool scatterCalculateFromMuzzle = false;
    float maxScatterRadius = 0.0f;  ///< the widest scatter, as the tangent of `ScatterAngle`
};

}  // namespace Game::Weapons
