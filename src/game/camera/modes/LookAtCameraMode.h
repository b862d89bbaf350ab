#pragma once

#include "engine/math/Quaternion.h"
#include "game/camera/CameraMode.h"

namespace Game::Cameras {

/// Turns the camera where it stands, and keeps it on the target. Its store is a `LookAtConfig`.
class LookAtCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::LookAt; }
    void Init() override;
    void OnActivate() override { ApplyCurrentCamera(); }
    void FixedStepUpdate() override;
    void PostUpdate() override;

    /// Starts a turn that takes this many seconds. The next physics step replaces it with one to the target.
    void LookAt(Engine::Vector3 from, Engine::Vector3 to, float seconds);
    void LookAt(Engine::Vector3 to, float seconds);
    void LookFrom(Engine::Vector3 from, float seconds) { LookAt(from, cameraTarget, seconds); }
    /// Takes whatever the camera sees straight ahead as the point looked at.
    void ApplyCurrentCamera();

    /// A method of the owner is called whenever a turn has run its time.
    template <class Owner, class Method>
    void RegisterFinishCallback(Owner* owner, Method method) {
        finishedCallback.Connect(owner, method);
    }
    template <class Owner, class Method>
    void UnregisterFinishCallback(Owner* owner, Method method) {
        finishedCallback.Disconnect(owner, method);
    }

private:
    Engine::Vector3 newTarget;
    Engine::Vector3 oldTarget;
    Engine::Quaternion oldRot;
    Engine::Quaternion newRot;
    float targetTimeoutMax = 1.0f;
    float targetTimeout = -1.0f;  ///< seconds left of the turn; negative while there is none
    Engine::Signal<> finishedCallback;
};

}  // namespace Game::Cameras
