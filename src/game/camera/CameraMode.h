#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/camera/CameraModeType.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Game::Cameras {

class CameraCollision;
class Config;

/// One way of placing the camera. Each mode has an object of its own, with its configuration store on it, which is
/// active only while the mode is current. The manager calls everything here.
class CameraMode : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraMode>& type);

    bool isVehicleCamera = false;
    Engine::Ref<Engine::Transform> Target;
    bool ShowTargetDummy = false;                  ///< marks the point that the camera looks at
    bool EnableLiveGUI = false;                    ///< shows the store's tuning window
    std::string DefaultConfiguration = "Default";  ///< selected at every activation

    virtual Modes::Type Type() const = 0;
    /// At every activation, before the object is active.
    virtual void Init();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void SetCameraTarget(Engine::Ref<Engine::Transform> target) { Target = target; }
    /// Blends to a named configuration. A name that this mode's store lacks is ignored.
    virtual void SetCameraConfigMode(const std::string& name);
    virtual void Reset() {}
    virtual void GameUpdate();
    virtual void FixedStepUpdate() {}
    /// Places the camera, after the frame.
    virtual void PostUpdate() {}
    /// How far the picture is to be drawn from the camera's true place, so that a camera that moves in physics steps
    /// moves smoothly on screen.
    virtual Engine::Vector3 ShownShift() const { return {}; }
    /// In place of that: the picture is shifted exactly as the target is.
    virtual bool IsShownWithTarget() const { return false; }

    /// None for a mode without a store.
    Engine::Ref<Config> Configuration() const { return config; }
    void EnableCollision(bool isEnabled);
    void EnableOrthoCamera(bool isOrthographic);
    bool IsOrthoCamera() const;
    Engine::Vector3 GetTargetHeadPos() const;
    /// Grows with the distance, but more slowly: for scaling the speeds of zooming and panning.
    float GetZoomFactor() const;
    void CreateTargetDummy();
    void UpdateTargetDummy();
    void DebugDraw() const;

protected:
    /// Finds the camera and the store. `Init` does; a mode that needs them in `SetCameraTarget` calls it first.
    void Connect();
    Engine::Transform& CameraPose() const;
    void UpdateFOV();
    /// "TargetOffset" in the world: x to the camera's right, y up, z ahead of it.
    Engine::Vector3 GetOffsetPos() const;
    /// The same offset in the horizontal frame of that forward, rather than of the camera's own turn.
    Engine::Vector3 GetOffsetPos(Engine::Vector3 forward) const;
    /// Eases `targetDistance` one step towards what the walls allow.
    void EaseDistanceTo(float allowedDistance);

    Engine::Ref<Engine::Camera> ViewCamera;
    Engine::Ref<Config> config;
    Engine::Vector3 cameraTarget;  ///< the point looked at
    float targetDistance = 0.0f;   ///< of the camera from that point
    bool disableInput = false;

private:
    float DistanceToCameraTarget() const;

    Engine::Ref<Engine::SceneObject> targetDummy;
};

}  // namespace Game::Cameras
