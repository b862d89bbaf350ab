#pragma once

#include "game/vehicle/DrivableVehicle.h"

namespace Engine {
class SoundSource;
}

namespace Game::Vehicle {

class HelicopterGunController;

/// A helicopter's body. It turns its rotors, which run down by themselves once the pilot has left.
class DrivableHelicopter final : public DrivableVehicle {
public:
    static void Describe(Engine::TypeBuilder<DrivableHelicopter>& type);

    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;  ///< seconds

    Engine::Ref<Engine::SceneObject> GunController;  ///< a template; none for an unarmed one
    Engine::Ref<Engine::SceneObject> MinigunPoint;
    Engine::List<Engine::Ref<Engine::SceneObject>> RocketsPoints;  ///< used in turn
    Engine::Ref<Engine::SceneObject> BigBlade;
    Engine::Ref<Engine::SceneObject> SmallBlade;
    Engine::Ref<Engine::SceneObject> AdditionalObstacles;  ///< for what sticks out of its main box
    float RigidbodyMaxDrag = 1.0f;                         ///< at full rotor speed

    /// Degrees a physics step.
    float CurrentBladesRotateSpeed() const { return bladesRotateSpeed; }
    void SetCurrentBladesRotateSpeed(float speed) { bladesRotateSpeed = speed; }
    /// Always, while nobody flies it.
    bool IsGrounded() const;

    void Init() override;
    void DeInit() override;
    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    void Drive(Engine::Ref<Character::Player> driver) override;
    void GetOut() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void TurnRotors();

    float bladesRotateSpeed = 0.0f;
    float maxBladeRotateSpeed = 1.0f;
    Engine::Ref<HelicopterGunController> gunController;
    Engine::Ref<Engine::SoundSource> bladesSound;
};

}  // namespace Game::Vehicle
