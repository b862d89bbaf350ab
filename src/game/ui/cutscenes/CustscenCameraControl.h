#pragma once

#include "game/ui/cutscenes/Cutscene.h"

namespace Game::Cameras {

class CameraMode;

/// A cutscene's shot: the camera stands still, and a mode of the shot's own may turn it after the hero.
class CustscenCameraControl final : public GlobalComponent::Cutscene {
public:
    static void Describe(Engine::TypeBuilder<CustscenCameraControl>& type);

    Engine::Ref<Cameras::CameraMode> CameraMode;    ///< a template, such as templates/camera/LookAtMode
    Engine::Ref<Engine::Transform> CameraPosition;  ///< where the camera stands

    void StartScene() override;
    /// Hands the camera back to the start mode, unless the next frame has a shot too.
    void EndScene(bool isCheck) override;

protected:
    void OnAfterFrame() override;

private:
    bool IsFollowedByShot() const;
    void HoldCamera();

    Engine::Ref<Engine::Transform> Target;           ///< the hero, whom the mode follows
    Engine::Ref<Engine::Transform> cameraTransform;  ///< the game camera's
    Engine::Ref<Cameras::CameraMode> cameraMode;     ///< the pooled copy
    bool isChangeMode = true;
};

}  // namespace Game::Cameras
