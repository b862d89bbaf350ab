#pragma once

#include "game/core/pools/IInitable.h"
#include "game/vehicle/VehicleType.h"
#include "game/vehicle/parts/VehicleSpecific.h"

namespace Engine {
class Animator;
class Renderer;
class SoundClip;
}  // namespace Engine

namespace Game::Vehicle {

/// A car's detailed model: doors that open, brake lights and the engine's voice.
class CarSpecific : public VehicleSpecific, public IInitable {
public:
    static void Describe(Engine::TypeBuilder<CarSpecific>& type);

    static constexpr const char* LeftDoorOpenTrigger = "LeftOpen";
    static constexpr const char* RightDoorOpenTrigger = "RightOpen";
    static constexpr const char* EnterInCarAnimatorBool = "EnterInCar";
    static constexpr const char* SlowAnimatorBool = "Slow";

    Engine::Ref<Engine::Animator> CarAnimator;  ///< moves the doors, if it has any
    float GetOutAnimationTime = 3.0f;           ///< seconds that the model stays after the driver has left
    float PitchOffset = 0.0f;                   ///< added to the engine's pitch
    Engine::List<Engine::Ref<Engine::SceneObject>> Taillights;  ///< switched on while braking
    Engine::Ref<Engine::SoundClip> GearShiftSound;
    Engine::List<Engine::Ref<Engine::SoundClip>> EngineSounds;  ///< by gear
    Engine::Ref<Engine::SoundClip> BrakeSound;
    Engine::List<Engine::Ref<Engine::Renderer>> m_Renderers;  ///< those that take the body colour

    void Init() override;
    void DeInit() override;

    /// Opens the door and closes it again. It is slow when an NPC has to get through it.
    void SwingDoor(VehicleDoor door, bool isGettingIn, bool isSlow = false) const;
    void ShowTaillights(bool areLit) const;

private:
    Engine::Ref<CarSpecific> original;  ///< its template
};

}  // namespace Game::Vehicle
