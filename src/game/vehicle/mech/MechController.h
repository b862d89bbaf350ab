#pragma once

#include "engine/scene/Layers.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/mech/MechInputs.h"

namespace Engine {
class SoundClip;
}

namespace Game::Mech {

class DrivableMech;

/// How the player walks a mech: it passes his input to the mech's animation, and plays the sounds that go with it.
/// His stats rest meanwhile, and deep water throws him out.
class MechController : public Vehicle::VehicleController {
public:
    static void Describe(Engine::TypeBuilder<MechController>& type);

    Engine::LayerMask GroundMask;
    Engine::Ref<Engine::SoundClip> FootStepsClip;
    Engine::Ref<Engine::SoundClip> IdleClip;
    Engine::Ref<Engine::SoundClip> StadUp;
    Engine::Ref<Engine::SoundClip> SitDown;
    float IdlePitch = 0.8f;
    float minMovePitch = 0.4f;
    float maxMovePitch = 1.2f;

    using VehicleController::DeInit;
    void Init(Engine::Ref<Vehicle::DrivableVehicle> drivableVehicle) override;
    void DeInit(Callback callbackAfterDeInit) override;

protected:
    void OnPhysicsStep() override;

    /// A sound that replaces the steps for as long as it lasts; none by default.
    virtual Engine::Ref<Engine::SoundClip> SpecialSound() const { return nullptr; }

    Engine::Ref<DrivableMech> drivableMech;
    MechInputs inputs;

private:
    void PlaySounds();
    void KeepPlaying(Engine::Ref<Engine::SoundClip> clip, float pitch) const;
    float StepPitch() const;

    float timerForSpecialSound = 0.0f;
};

/// The two-legged mech, which can also step round by a quarter or a half turn.
class MechBigfootController final : public MechController {
public:
    static void Describe(Engine::TypeBuilder<MechBigfootController>& type);

    Engine::Ref<Engine::SoundClip> toSideRotation;
    Engine::Ref<Engine::SoundClip> toBackRotation;

    void Init(Engine::Ref<Vehicle::DrivableVehicle> drivableVehicle) override;

protected:
    Engine::Ref<Engine::SoundClip> SpecialSound() const override;
};

/// The four-legged mech: its body tilts with the ground, and its top turns with the camera.
class MechSpiderController final : public MechController {
public:
    static void Describe(Engine::TypeBuilder<MechSpiderController>& type);

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    Engine::Vector3 groundNormal = Engine::Vector3::Up;
};

}  // namespace Game::Mech
