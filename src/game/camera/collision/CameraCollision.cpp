#include "game/camera/collision/CameraCollision.h"

#include <optional>

#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraOrder.h"
#include "game/camera/collision/TransparencyManager.h"
#include "game/camera/config/Config.h"

using namespace Engine;

namespace Game::Cameras {

namespace {

Bounds BoundsOfFrustum(const View& view) {
    Bounds around{view.ViewportToWorld({0.0f, 0.0f, view.NearClip}), Vector3::Zero};
    for (const float depth : {view.NearClip, view.FarClip}) {
        for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
            around.Include(view.ViewportToWorld({corner.x, corner.y, depth}));
        }
    }
    return around;
}

std::optional<Bounds> Overlap(const Bounds& first, const Bounds& second) {
    const Vector3 min = Vector3::Max(first.Min(), second.Min());
    const Vector3 max = Vector3::Min(first.Max(), second.Max());
    if (min.x > max.x || min.y > max.y || min.z > max.z) {
        return std::nullopt;
    }
    return Bounds::FromCorners(min, max);
}

}  // namespace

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
    standartNeapClipPlane = config->GetFloat("NearClipPlane");
    ControllCameraNearClipPlanes(DistanceToSwitchNearClipPlanes);
}

CameraCollision::Clearance CameraCollision::ProcessCollision(Vector3 cameraTarget, Vector3 targetHead,
                                                             Vector3 direction, float distance, float leastRoom) {
    Clearance clearance{1.0f, distance};
    screensPassed = false;
    if (Enabled) {
        clearance.TargetFraction = targetCollision->CalculateTarget(targetHead, cameraTarget);
        // A text may offer an option that is no algorithm; the camera still keeps out of walls then.
        ViewCollision* chosen = GetCollisionAlgorithm(config->GetSelection("CollisionAlgorithm").value_or(""));
        ViewCollision& algorithm = chosen ? *chosen : *simpleCollision;
        const Vector3 point = Vector3::Lerp(targetHead, cameraTarget, clearance.TargetFraction);
        clearance.Distance = algorithm.Process(point, direction, distance);
        // A car on the pavement under a row of awnings, or with its tail under one at a slant, would have the camera
        // over its own roof: an awning's underside at the top of the picture is the lesser harm. Where a wall keeps
        // it over the roof all the same, the screens stay, and keep that underside out of the picture.
        if (clearance.Distance < leastRoom) {
            algorithm.PassesScreens = true;
            const float passing = algorithm.Process(point, direction, distance);
            algorithm.PassesScreens = false;
            screensPassed = passing >= leastRoom;
            if (screensPassed) {
                clearance.Distance = passing;
            }
        }
    }
    ControllCameraNearClipPlanes(clearance.Distance);
    return clearance;
}

ViewCollision::CollisionClass CameraCollision::GetCollisionClass(const Collider& collider) const {
    return ViewCollision::GetCollisionClass(collider, *config);
}

bool CameraCollision::StopsLens(const Collider& collider) const {
    return GetCollisionClass(collider) == ViewCollision::CollisionClass::Collision &&
           !(screensPassed && ViewCollision::IsScreen(collider));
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

void CameraCollision::FadeWhatFillsTheLens() const {
    if (!Enabled || !viewCamera) {
        return;
    }
    // What only grazes the picture's edges does not fill it: the view looked in is a little narrower than the camera's.
    constexpr float ViewShare = 0.8f;
    View lensView = viewCamera->CurrentView();
    lensView.FarClip = LensReach;
    lensView.FieldOfView *= ViewShare;
    const Frustum inView = lensView.Frustum();
    const Bounds aroundView = BoundsOfFrustum(lensView);
    const float halfHeight = LensReach * std::tan(lensView.FieldOfView * Math::DegreesToRadians / 2.0f);
    const Vector3 halfSize{halfHeight * lensView.Aspect(), halfHeight, LensReach / 2.0f};
    const List<Ref<Collider>> found = Physics::OverlapBox(lensView.Position + lensView.Forward() * (LensReach / 2.0f),
                                                          halfSize, lensView.Rotation, Triggers::Ignore);
    // What finds a see-through thing is often far wider than it is: what it draws must itself be in the view.
    for (const Ref<Collider>& collider : found) {
        if (GetCollisionClass(*collider) != ViewCollision::CollisionClass::IgnoreTransparent) {
            continue;
        }
        const List<Ref<Renderer>> drawn = TransparencyManager::RenderersOf(collider->GetObject());
        // A frustum lets through a box that is beside it but not wholly outside any one of its planes, as the long
        // box of a lamp's arm: only the part of the box that lies round the view is asked about.
        if (std::ranges::any_of(drawn, [&](const Ref<Renderer>& renderer) {
                const std::optional<Bounds> near = Overlap(renderer->WorldBounds(), aroundView);
                return near && inView.Overlaps(*near);
            })) {
            TransparencyManager::Instance()->UpdateObject(collider->GetObject());
        }
    }
}

void CameraCollision::FadeSeeThrough(std::span<const Ref<Collider>> colliders) const {
    for (const Ref<Collider>& collider : colliders) {
        if (GetCollisionClass(*collider) == ViewCollision::CollisionClass::IgnoreTransparent) {
            TransparencyManager::Instance()->UpdateObject(collider->GetObject());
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
