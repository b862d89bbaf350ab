#pragma once

#include <memory>
#include <span>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/camera/collision/ViewCollision.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Game::Cameras {

/// Keeps walls out of the picture: tells the modes where the camera may look and stand. Its `CollisionConfig` is on
/// the same object.
class CameraCollision final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraCollision>& type);

    /// None in a scene without one.
    static Engine::Ref<CameraCollision> Instance() { return instance; }

    static constexpr float DistanceToSwitchNearClipPlanes = 2.0f;  ///< metres; nearer than this the camera takes...
    static constexpr float LowDistanceNearClipPlanes = 0.07f;      ///< ...this near plane

    struct Clearance {
        float TargetFraction = 1.0f;  ///< 1 keeps the point looked at; less pulls it towards the head
        float Distance = 0.0f;        ///< how far behind that point the camera may stand
    };

    bool Enabled = true;  ///< when false, every view is free

    /// `direction` is the camera's, and `distance` the one that it would like.
    Clearance ProcessCollision(Engine::Vector3 cameraTarget, Engine::Vector3 targetHead, Engine::Vector3 direction,
                               float distance);
    /// Whether the collider stops the lens, as a wall does.
    bool StopsLens(const Engine::Collider& collider) const;
    ViewCollision::CollisionClass GetCollisionClass(const Engine::Collider& collider) const;
    /// Fades what is see-through and stands between the lens and any of the points, as the casts fade what stands on
    /// the line that they feel along: somebody close to the lens hides the hero's chest and hips while that line, to
    /// his head, passes over him.
    void FadeWhatHides(Engine::Vector3 lens, std::span<const Engine::Vector3> points) const;
    /// The same for the see-through hulls of bodies, as a vehicle's, that stand between the lens and the point: a
    /// motorcycle that he stands at hides his legs while the lines to his hips pass over its seat.
    void FadeBodiesHiding(Engine::Vector3 lens, Engine::Vector3 point) const;
    /// Blends to a named configuration; an unknown name is ignored.
    void SetCollisionConfig(const std::string& modeName);
    void Enable(bool isEnabled) { Enabled = isEnabled; }
    /// "Simple", "Spherical" or "Volumetric"; null for any other name.
    ViewCollision* GetCollisionAlgorithm(std::string_view name);
    void ControllCameraNearClipPlanes(float distance);

    float GetClipSpeed() const;          ///< the share of the way in that the camera covers in a step
    float GetReturnSpeed() const;        ///< and of the way out
    float GetTargetClipSpeed() const;    ///< seconds of smoothing when the point looked at is pulled in
    float GetReturnTargetSpeed() const;  ///< and when it is let out
    float GetHeadOffset() const;         ///< metres from the target up to its head
    float GetRaycastTolerance() const;   ///< metres kept from a wall

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Camera& ViewCamera();
    void FadeSeeThrough(std::span<const Engine::Ref<Engine::Collider>> colliders) const;

    static inline Engine::Ref<CameraCollision> instance;
    Engine::Ref<Engine::Camera> viewCamera;  ///< the manager's, which is made after this
    Engine::Ref<Config> config;
    std::unique_ptr<TargetCollision> targetCollision;
    std::unique_ptr<ViewCollision> simpleCollision;
    std::unique_ptr<ViewCollision> sphericalCollision;
    std::unique_ptr<ViewCollision> volumetricCollision;
    float standartNeapClipPlane = LowDistanceNearClipPlanes;
    float cameraNearClipPlanes = 0.0f;
};

}  // namespace Game::Cameras
