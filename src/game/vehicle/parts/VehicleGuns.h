#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SoundSource;
}

namespace Game::Character {
class HitEntity;
}

namespace Game::Weapons {
struct CastResult;
class RangedWeapon;
class Weapon;
}  // namespace Game::Weapons

namespace Game::Vehicle {

class DrivableVehicle;

/// The base of the gun controllers. It mounts pooled weapons on a vehicle, makes their noise and deals their damage.
class VehicleGuns : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VehicleGuns>& type);

    static constexpr const char* FirstTrigger = "Fire";
    static constexpr const char* SecondTrigger = "Fire2";

    Engine::Ref<Engine::SoundSource> AudioSource;  ///< for shots and reloads

    /// Gives all weapons back to their pools.
    virtual void DeInit();

protected:
    using Gun = Engine::Ref<Weapons::RangedWeapon>;

    Gun Mount(Engine::Ref<Engine::SceneObject> prefab, Engine::Transform& point,
              Engine::Ref<Character::HitEntity> owner);
    /// Whoever is at the wheel gets the blame.
    Engine::Ref<Character::HitEntity> Gunner() const;
    /// What lies under the crosshair, give or take the gun's scatter.
    const Weapons::CastResult& AimFromCamera(Gun gun) const;
    /// Fires if the gun is ready, and reloads it if it is empty.
    void Fire(Gun gun, Engine::Vector3 direction) const;
    virtual void OnShot(Engine::Ref<Weapons::Weapon> weapon);

    Engine::Ref<DrivableVehicle> vehicle;

private:
    void OnReloadStarted(Engine::Ref<Weapons::Weapon> weapon);
    void OnBulletHit(Engine::Ref<Weapons::Weapon> weapon, Engine::Ref<Character::HitEntity> owner,
                     Engine::Ref<Character::HitEntity> victim, Engine::Vector3 point, Engine::Vector3 direction,
                     float defenceReduction);

    Engine::List<Gun> guns;
};

/// Hangs a pooled gun controller under a vehicle. It is de-initialised when it goes back.
Engine::Ref<VehicleGuns> AttachGuns(Engine::Ref<Engine::SceneObject> prefab, Engine::Transform& vehicle);

}  // namespace Game::Vehicle
