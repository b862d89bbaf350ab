#pragma once

#include "engine/physics/Queries.h"

namespace Game::Cameras {

class Config;

/// A way of finding how far behind a point the camera may stand. It has the see-through things on the way faded.
class ViewCollision {
public:
    enum class CollisionClass {
        Collision,  ///< stops the camera
        Trigger,
        Ignore,
        IgnoreTransparent,  ///< does not stop it, and is faded while in the way
    };

    static CollisionClass GetCollisionClass(const Engine::Collider& collider, std::string_view ignoreTag,
                                            std::string_view transparentTag);
    /// With the two tags of a collision store.
    static CollisionClass GetCollisionClass(const Engine::Collider& collider, const Config& config);

    explicit ViewCollision(Engine::Ref<Config> config) : config(config) {}
    virtual ~ViewCollision() = default;

    virtual float Process(Engine::Vector3 point, Engine::Vector3 direction, float distance) = 0;

protected:
    /// Walks `hits`, which are in order of distance, and keeps `margin` from the first solid one.
    float AllowedDistance(float margin, float distance) const;
    static void UpdateTransparency(const Engine::Collider& collider);

    Engine::Ref<Config> config;
    Engine::List<Engine::RayHit> hits;
};

/// One ray.
class SimpleCollision final : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(Engine::Vector3 point, Engine::Vector3 direction, float distance) override;
};

/// A ball, or a ray where the ball would start inside a wall.
class SphericalCollision final : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(Engine::Vector3 point, Engine::Vector3 direction, float distance) override;
};

/// A cone of rays, from a ring around the point to a wider one around the camera.
class VolumetricCollision final : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(Engine::Vector3 point, Engine::Vector3 direction, float distance) override;

private:
    Engine::List<Engine::RayHit> currentHits;
};

/// Keeps the point that the camera looks at on the head's side of any wall.
class TargetCollision {
public:
    explicit TargetCollision(Engine::Ref<Config> config) : config(config) {}

    /// The share of the way from the head to the target that is free.
    float CalculateTarget(Engine::Vector3 head, Engine::Vector3 target);

private:
    Engine::Ref<Config> config;
    Engine::List<Engine::RayHit> hits;
};

}  // namespace Game::Cameras
