#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/character/WeaponNameList.h"

namespace Engine {
class Camera;
class Picture;
class Toggle;
}  // namespace Engine

namespace Game::Character {
class HitEntity;
class Player;
}  // namespace Game::Character

namespace Game::Weapons {

class RangedWeapon;

enum class TargetType { Enemy, Default, UseObject, None };

/// What a shot has met.
struct CastResult {
    Engine::Ref<Engine::SceneObject> TargetObject;
    Engine::Vector3 HitPosition;  ///< the end of the range when it has met nothing
    Weapons::TargetType TargetType = Weapons::TargetType::None;
    Engine::Ref<Character::HitEntity> HitEntity;
    Engine::Vector3 HitVector;  ///< the direction of the shot
    float RayLength = 0.0f;     ///< metres
};

/// The crosshair, the search for what lies under it, and the rays of all shots.
///
/// Every cast answers the same `CastResult`: copy what must outlast the next one. A distance of 0 is as far as the
/// camera sees.
class TargetManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TargetManager>& type);

    static constexpr float VehiclePierceRange = 4.0f;  ///< metres that a shot goes on into a vehicle to find a person
    static constexpr const char* AutoAimKey = "AutoAim";

    /// None in a scene without one.
    static Engine::Ref<TargetManager> Instance() { return instance; }

    Engine::LayerMask AimingLayerMask;
    Engine::LayerMask ShootingLayerMask;
    Shop::WeaponNameList weaponsWithoutAim = Shop::WeaponNameList::None;
    Engine::Ref<Engine::Camera> Camera;                   ///< when unset, the game's
    Engine::Vector3 HumanoidWeaponHoldPosition{0, 1, 0};  ///< above a person's feet

    Engine::Ref<Engine::Picture> CrosshairImage;
    Engine::Ref<Engine::Transform> CrosshairStart;  ///< where it rests on the screen
    Engine::Color CrosshairColor = Engine::Color::White;
    Engine::Color TargetColor{1.0f, 0.0f, 0.0f, 1.0f};
    float autoAimPositioningSpeed = 1.0f;  ///< the share of the way that it goes in a second
    float aimingUpdateRate = 0.5f;         ///< seconds between two searches
    Engine::Ref<Engine::Toggle> AutoAimToggle;

    bool UseAutoAim = false;  ///< the player's setting
    bool HideCrosshair = false;
    bool MoveCrosshair = true;   ///< it follows the target
    bool ColorCrosshair = true;  ///< it is red on a target

    /// The living entity last found under the resting crosshair, whatever the setting.
    Engine::Ref<Engine::Transform> AutoAimTarget;

    /// From the target's position to the point to aim at; zero without one.
    Engine::Vector3 TargetLocalOffset() const;

    // Pixels.
    Engine::Vector3 RopeAimPosition() const { return ropeAimPosition; }
    Engine::Vector3 CurrCrosshairPosition() const;

    /// Through the resting crosshair.
    Engine::Ray GetCameraScreenPointToRay() const;

    /// Through the crosshair where it is drawn now, which may have drifted toward a target.
    Engine::Ray CrosshairRay() const;

    /// From a gun's muzzle to whatever lies under the crosshair, as far as the gun reaches.
    const CastResult& ShootFromCamera(Engine::Ref<Character::HitEntity> owner, Engine::Vector3 scatter = {},
                                      Engine::Ref<RangedWeapon> customWeapon = nullptr);

    /// Without a custom weapon it is the hero's. A humanoid's shot starts at his body, so that a muzzle which pokes
    /// through a wall shoots nothing behind it.
    const CastResult& ShootFromCamera(Engine::Ref<Character::HitEntity> owner, Engine::Vector3 scatter,
                                      Engine::Vector3& shotDirection, float maxShotDistance,
                                      Engine::Ref<RangedWeapon> customWeapon = nullptr, bool humanoidShoot = true);

    const CastResult& ShootAt(Engine::Ref<Character::HitEntity> owner, Engine::Vector3 direction,
                              float maxDistance = 0.0f);
    const CastResult& ShootFromAt(Engine::Ref<Character::HitEntity> owner, Engine::Vector3 from,
                                  Engine::Vector3 direction, float maxDistance = 0.0f);
    const CastResult& CastWithRay(Engine::Ref<Character::HitEntity> owner, const Engine::Ray& ray,
                                  float maxDistance = 0.0f);

    void LoadAutoAim();
    void SaveAutoAim() const;

    /// Inverts the setting and stores it: for a click on the switch.
    void ChangeAutoAim();

protected:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    void ProbeForTarget();
    void UpdateCrosshair();
    void ShowSetting() const;
    void LookInsideVehicle();
    Engine::Vector3 PointUnderCrosshair(Engine::Ref<Character::HitEntity> shooter, Engine::Vector3 muzzle) const;
    bool HasCrosshair() const { return CrosshairImage && CrosshairStart; }

    static inline Engine::Ref<TargetManager> instance;

    CastResult castResult;
    Engine::Ref<Character::Player> player;  ///< the hero when the scene began
    Engine::Vector3 crosshairImagePosition;
    Engine::Vector3 ropeAimPosition;
    Engine::Vector3 autoAimOffset;
};

}  // namespace Game::Weapons
