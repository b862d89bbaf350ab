#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// The base of the components that turn their object to the main camera, every few frames.
class Billboard : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Billboard>& type);

    bool activeOnEnable = true;  ///< turns when it is enabled
    bool activeOnStart = true;
    bool isUpdate = true;        ///< keeps turning
    int maxTimesForUpdate = 10;  ///< frames left out between two turns

    /// Does nothing while there is no camera.
    void LookAtCamera();

    /// Counts a frame, and answers whether it is one to turn in.
    bool AcceptUpdate();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnAfterFrame() override;
    virtual void Face(Engine::Quaternion cameraRotation) = 0;

private:
    int countTimesForUpdate = 0;
};

/// Turns its front to the camera, upside down and mirrored, so that text on it reads the right way.
class LookAtCamera3D final : public Billboard {
protected:
    void Face(Engine::Quaternion cameraRotation) override;
};

/// Looks the way that the camera does.
class LookAtCamera3DPlus final : public Billboard {
public:
    static void Describe(Engine::TypeBuilder<LookAtCamera3DPlus>& type);

    void ResetCamera();
    void OnReset() { ResetCamera(); }

protected:
    void Face(Engine::Quaternion cameraRotation) override;
};

}  // namespace Game
