/*
 * Limits where the camera may look and stand. `ProcessCollision` first finds how far from the head
 * the point looked at may lie, then lets the chosen algorithm measure the room behind that point,
 * and last fits the near plane to the result. Fading is a separate path: capsules between the lens
 * and the given points are searched, and see-through colliders are reported to
 * `TransparencyManager`, which changes their look. Both paths depend on `config`, which `OnCreate`
 * has to find before it builds the algorithms on it.
 */
#include "game/camera/collision/CameraCollision.h"

#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraOrder.h"
#include "game/camera/collision/TransparencyManager.h"
#include "game/camera/config/Config.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(CameraCollision);

void CameraCollision::Describe(TypeBuilder<CameraCollision>& type) {
    type.Priority(Order::Services);
    type.Field("Enabled", &CameraCollision::Enabled);
    type.State("config", &CameraCollision::config);
    type.Method("SetCollisionConfig", &CameraCollision::SetCollisionConfig);
}

void CameraCollision::OnCreate() {
    instance = this;
    config = Find<Config>();
    targetCollision = std::make_unique<TargetCollision>(config);
    simpleCollision = std::make_unique<SimpleCollision>(config);
    sphericalCollision = std::make_unique<SphericalCollision>(config);
    volumetricCollision = std::make_unique<VolumetricCollision>(config);
}

void CameraCollision::OnStart() {
    // Read once here, so a later change of configuration leaves the standard plane as it is. The
    // switch distance itself does not count as near, so the call below selects this plane.
    standartNeapClipPlane = config->GetFloat("NearClipPlane");
    ControllCameraNearClipPlanes(DistanceToSwitchNearClipPlanes);
}

CameraCollision::Clearance CameraCollision::ProcessCollision(Vector3 cameraTarget, Vector3 targetHead,
                                                             Vector3 direction, float distance) {
    Clearance clearance{1.0f, distance};
    if (Enabled) {
        clearance.TargetFraction = targetCollision->CalculateTarget(targetHead, cameraTarget);
        // A text may offer an option that is no algorithm; the camera still keeps out of walls then.
        ViewCollision* chosen = GetCollisionAlgorithm(config->GetSelection("CollisionAlgorithm").value_or(""));
        ViewCollision& algorithm = chosen ? *chosen : *simpleCollision;
        // With the head at x = 0, the wanted point at x = 1 and a fraction of 0.4, the algorithm
        // starts from x = 0.4. The distance it returns counts from there, not from `cameraTarget`.
        const Vector3 point = Vector3::Lerp(targetHead, cameraTarget, clearance.TargetFraction);
        clearance.Distance = algorithm.Process(point, direction, distance);
    }
    // This runs with collision disabled too, then on the distance asked for, so a close camera
    // still gets the low near plane.
    ControllCameraNearClipPlanes(clearance.Distance);
    return clearance;
}

ViewCollision::CollisionClass CameraCollision::GetCollisionClass(const Collider& collider) const {
    return ViewCollision::GetCollisionClass(collider, *config);
}

bool CameraCollision::StopsLens(const Collider& collider) const {
    return GetCollisionClass(collider) == ViewCollision::CollisionClass::Collision;
}

void CameraCollision::FadeWhatHides(Vector3 lens, std::span<const Vector3> points) const {
    constexpr float Margin = 0.15f;  // metres round each line of sight
    if (!Enabled) {
        return;
    }
    for (const Vector3 point : points) {
        FadeSeeThrough(Physics::OverlapCapsule(lens, point, Margin, Triggers::Ignore));
    }
}

void CameraCollision::FadeBodiesHiding(Vector3 lens, Vector3 point) const {
    constexpr float Margin = 0.15f;  // metres round the line of sight
    if (!Enabled) {
        return;
    }
    for (const Ref<Collider>& collider : Physics::OverlapCapsule(lens, point, Margin, Triggers::Ignore)) {
        SceneObject& faded = TransparencyManager::FadedObjectOf(*collider);
        // A collider that has a renderer, or has no body, is its own faded object and is passed
        // over here. What remains are hulls without a mesh, for which the body's object fades.
        if (&faded != &collider->GetObject() &&
            GetCollisionClass(*collider) == ViewCollision::CollisionClass::IgnoreTransparent) {
            TransparencyManager::Instance()->UpdateObject(faded);
        }
    }
}

void CameraCollision::FadeSeeThrough(std::span<const Ref<Collider>> colliders) const {
    for (const Ref<Collider>& collider : colliders) {
        // An object with several colliders in the list is reported once for each; `UpdateObject`
        // takes that, as a known object is only refreshed.
        if (GetCollisionClass(*collider) == ViewCollision::CollisionClass::IgnoreTransparent) {
            TransparencyManager::Instance()->UpdateObject(TransparencyManager::FadedObjectOf(*collider));
        }
    }
}

void CameraCollision::SetCollisionConfig(const std::string& modeName) {
    config->SetCameraMode(modeName);
}

ViewCollision* CameraCollision::GetCollisionAlgorithm(std::string_view name) {
    if (name == "Simple") {
        return simpleCollision.get();
    }
    if (name == "Spherical") {
        return sphericalCollision.get();
    }
    return name == "Volumetric" ? volumetricCollision.get() : nullptr;
}

void CameraCollision::ControllCameraNearClipPlanes(float distance) {
    const float wanted = distance < DistanceToSwitchNearClipPlanes ? LowDistanceNearClipPlanes : standartNeapClipPlane;
    // The camera is written to only when the choice changes. A distance of 1.5 selects 0.07, while
    // exactly 2 already selects the standard plane.
    if (wanted != cameraNearClipPlanes) {
        cameraNearClipPlanes = wanted;
        ViewCamera().NearClip = wanted;
    }
}

Camera& CameraCollision::ViewCamera() {
    if (!viewCamera) {
        viewCamera = CameraManager::Instance()->ViewCamera;
    }
    return *viewCamera;
}

float CameraCollision::GetClipSpeed() const {
    // Like the getters below, this asks the store at each call and keeps no copy, so a change of
    // configuration reaches the callers.
    return config->GetFloat("ClipSpeed");
}

float CameraCollision::GetReturnSpeed() const {
    return config->GetFloat("ReturnSpeed");
}

float CameraCollision::GetTargetClipSpeed() const {
    return config->GetFloat("TargetClipSpeed");
}

float CameraCollision::GetReturnTargetSpeed() const {
    return config->GetFloat("ReturnTargetSpeed");
}

float CameraCollision::GetHeadOffset() const {
    return config->GetFloat("HeadOffset");
}

float CameraCollision::GetRaycastTolerance() const {
    return config->GetFloat("RaycastTolerance");
}

}  // namespace Game::Cameras
