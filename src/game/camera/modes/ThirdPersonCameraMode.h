#pragma once

#include "game/camera/modes/FollowCameraMode.h"

namespace Game::Cameras {

/// The camera on foot and in powered flight. It orbits by the look input, leans into sideways movement, swings back
/// behind the target when left alone, and helps to aim. Its store is a `ThirdPersonConfig`.
class ThirdPersonCameraMode : public FollowCameraMode {
public:
    static void Describe(Engine::TypeBuilder<ThirdPersonCameraMode>& type);

    bool AutoReset = true;            ///< whether it swings back
    float AutoResetTimeout = 1.0f;    ///< seconds without steering before it does
    float AutoResetSpeed = 1.0f;      ///< 1 closes the gap at a rate of 10 a second
    float AutoAimSensitivity = 1.0f;  ///< how hard the view is pulled to a target...
    float AutoAimDuration = 0.2f;     ///< ...for this many seconds after aiming begins
    bool disableInputCamera = false;  ///< a template's switch; `disableInput` is what holds the view still

    Modes::Type Type() const override { return Modes::Type::ThirdPerson; }
    void OnActivate() override;
    void GameUpdate() override;
    void PostUpdate() override;

protected:
    bool RisesOverTarget() const override { return true; }

private:
    void UpdateFollow();
    void UpdateYRotation();
    void UpdateDir();
    Engine::Vector3 UpdateAutoReset(Engine::Vector3 direction);
    void UpdateAutoAim();

    bool hasRotated = false;      ///< since the last swing back
    float targetVelocity = 0.0f;  ///< metres a second over the ground
    float currentAutoAimDuration = 0.0f;
    bool currentAutoAimPerformed = false;
};

/// The same for a giant, with a `ThirdPersonConfigBIG`.
class ThirdPersonCameraModeBIG final : public ThirdPersonCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::ThirdPersonBig; }
};

}  // namespace Game::Cameras
