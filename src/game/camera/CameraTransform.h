#pragma once

#include "engine/math/Quaternion.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Game::Cameras {

/// The camera's pose on its way from where one mode left it to where the next one puts it.
struct CameraTransform {
    Engine::Vector3 pos;
    Engine::Quaternion rot;
    float fov = 0.0f;  ///< degrees
    Engine::Vector3 posVel;
    Engine::Vector3 rotVel;  ///< degrees a second about each Euler axis
    float fovVel = 0.0f;
    float timeout = 0.0f;     ///< seconds since the blend began
    float speedRatio = 1.0f;  ///< scales the smoothing time, and falls to 0

    static CameraTransform Of(const Engine::Camera& camera);

    /// Moves towards the pose that the camera has, and gives the camera the result. False once they have met.
    bool Interpolate(Engine::Camera& camera, float speed, float timeMax);
};

}  // namespace Game::Cameras
