#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Pellum::Framework {

/// Widens the view on screens taller than 1080 x 1920. It is meant for portrait screens only.
class CameraResulation final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraResulation>& type);

    float minFieldOfView = 0.0f;  ///< degrees

    /// The first call notes the camera's field of view as the one for 1080 x 1920.
    void Init(Engine::Ref<Engine::Camera> newCamera);
    void UpdateCameraField();

private:
    Engine::Ref<Engine::Camera> camera;
    float fieldOfView = 0.0f;
    bool isGetFieldOfView = false;
};

/// Puts an object at the bottom centre of the main camera's picture.
class CameraObjectFollowerBottom final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraObjectFollowerBottom>& type);

    Engine::Ref<Engine::Camera> camera;
    float positionZ = 0.0f;  ///< metres before the camera
    Engine::Ref<Engine::SceneObject> gameObject;

    void Init(Engine::Ref<Engine::Camera> newCamera);
    void OnExcute();
};

/// Sets up the two components above, which must both be on its object.
class CameraActor final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraActor>& type);

    Engine::Ref<Engine::Camera> camera;

    // For authors.
    void AddCameraResulation() { AddMissing(cameraResulation); }
    void AddObjectFollowerBottom() { AddMissing(cameraObjectFollower); }
    void RemoveCameraResulation();
    void RemoveObjectFollowerBottom();

protected:
    void OnCreate() override;

private:
    template <class Companion>
    void AddMissing(Engine::Ref<Companion>& companion);

    Engine::Ref<CameraResulation> cameraResulation;
    Engine::Ref<CameraObjectFollowerBottom> cameraObjectFollower;
};

/// Sets the main camera's orthographic size, if the screen has one of the listed sizes.
class CameraScaler final : public Engine::Component {
public:
    struct CamScaler {
        Engine::Vector2 ScreenSizes;
        float orthographicSize = 25.0f;
    };

    CameraScaler();

    Engine::List<CamScaler> camScalers;

    void UpdateOrthographicSize();

protected:
    void OnCreate() override { UpdateOrthographicSize(); }
};

}  // namespace Pellum::Framework
