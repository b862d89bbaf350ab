#include "game/camera/CameraTransform.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/camera/utilities/CameraMath.h"

using namespace Engine;

namespace Game::Cameras {

CameraTransform CameraTransform::Of(const Camera& camera) {
    CameraTransform snapshot;
    snapshot.pos = camera.GetTransform().Position();
    snapshot.rot = camera.GetTransform().Rotation();
    snapshot.fov = camera.FieldOfView;
    return snapshot;
}

bool CameraTransform::Interpolate(Camera& camera, float speed, float timeMax) {
    constexpr float FieldOfViewSmoothTime = 0.05f;
    constexpr float Tolerance = 0.001f;
    const CameraTransform goal = Of(camera);
    const float smoothTime = speedRatio * speed;
    const float delta = Time::Delta();

    Vector3 angles = rot.EulerAngles();
    const Vector3 goalAngles = goal.rot.EulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] = Math::SmoothDampAngle(angles[axis], goalAngles[axis], rotVel[axis], smoothTime, delta);
    }
    // A mode that aimed along no direction at all must not leave the camera without a rotation.
    if (std::isnan(angles.x) || std::isnan(angles.y) || std::isnan(angles.z)) {
        rotVel = Vector3::Zero;
    } else {
        rot = Quaternion::Euler(angles);
    }
    rot = CameraMath::CorrectRotationUp(rot);
    pos = Vector3::SmoothDamp(pos, goal.pos, posVel, smoothTime, delta);
    fov = Math::SmoothDamp(fov, goal.fov, fovVel, FieldOfViewSmoothTime, delta);

    // A rolled camera or a changing field of view is never met, so running out of time ends the blend too.
    const bool hasMet = (pos - goal.pos).LengthSquared() < Tolerance && Quaternion::Angle(rot, goal.rot) < Tolerance &&
                        std::abs(fov - goal.fov) < Tolerance;
    const bool isOutOfTime = speedRatio <= 0.0f;
    timeout += delta;
    speedRatio = 1.0f - CameraMath::Progress(timeout, timeMax);

    camera.GetTransform().SetPositionAndRotation(pos, rot);
    camera.FieldOfView = fov;
    return !hasMet && !isOutOfTime;
}

}  // namespace Game::Cameras
