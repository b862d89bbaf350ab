#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/camera/CameraModeType.h"
#include "game/vehicle/VehicleType.h"

namespace Engine {
class RigidBody;
class SoundSource;
}  // namespace Engine

namespace Game::Character {
class Player;
}

namespace Game::Vehicle {

class DrivableVehicle;
class VehicleSpecific;

/// What a vehicle carries while the player drives it. The base switches controls, camera and detailed model, and minds
/// the engine and the hero's stats; subclasses turn the player's input into forces.
class VehicleController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VehicleController>& type);

    using Callback = std::function<void()>;

    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";

    Cameras::Modes::Type CameraModeType = Cameras::Modes::Type::ThirdPersonVehicle;
    std::string ConfigName = "Default";  ///< the camera's configuration while driving
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Car;
    Engine::Ref<Engine::SoundSource> EngineAudioSource;
    Engine::Ref<Engine::SoundSource> BrakeAudioSource;

    bool IsInitialized = false;  ///< the player's input counts
    bool engineEnabled = true;
    Engine::Ref<Engine::RigidBody> MainRigidbody;
    Engine::Ref<Vehicle::DrivableVehicle> DrivableVehicle;
    Engine::Ref<Vehicle::VehicleSpecific> VehicleSpecific;  ///< the detailed model that it attached

    virtual Vehicle::VehicleType GetVehicleType() const { return VehicleType; }

    /// Takes over a vehicle that it already hangs under.
    virtual void Init(Engine::Ref<Vehicle::DrivableVehicle> drivableVehicle);
    /// The hero's get-in animation begins.
    virtual void Animate(Engine::Ref<Vehicle::DrivableVehicle> /*drivableVehicle*/) {}
    /// Lets go of the vehicle. The callback comes when its doors have closed, which may be at once.
    virtual void DeInit(Callback callbackAfterDeInit);
    void DeInit() { DeInit({}); }
    /// Ends a `DeInit` that is waiting for the doors, now.
    void FinishDeInit();

    virtual void StopVehicle(bool /*inMoment*/) {}
    /// Sparks where the vehicle scrapes along something.
    virtual void Particles(const Engine::Contact& /*collision*/) {}
    virtual void EnableEngine() { engineEnabled = true; }
    virtual void DisableEngine();
    virtual bool EnabledToExit() const { return true; }
    /// Throws the rider off.
    virtual void DropFrom() {}
    virtual void Drowning() { DisableEngine(); }

protected:
    void OnPhysicsStep() override;

    virtual void SetCameraFollowTarget(Engine::Ref<Vehicle::DrivableVehicle> drivableVehicle);
    /// Runs this class's `DeInit` once the doors have had so many seconds.
    void DeInitAfter(float seconds, Callback callback);
    /// Stamina and health go on regenerating in a vehicle.
    void TickPlayerStats() const;
    /// Whether his stamina comes back now.
    virtual bool IsResting() const { return true; }
    bool IsFlooded() const;
    /// Keeps the engine running, unless the vehicle burns.
    void MindFire();
    /// The vehicle's top speed in km/h, with the hero's driving skill.
    float CalcMaxSpeed(bool reverse = false) const;

    Engine::Ref<Character::Player> player;
    Engine::Vector3 primordialCenterOfMass;

private:
    void StartEngineSound() const;
    void HandBack();
    /// Turns the danger flash on or off, but off only where this vehicle turned it on, so that it leaves alone what the
    /// hero's own step shows.
    void ShowDanger(bool isShown);

    Callback deInitAction;
    bool showsDanger = false;
};

}  // namespace Game::Vehicle
