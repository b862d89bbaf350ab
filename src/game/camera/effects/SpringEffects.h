#pragma once

#include "engine/math/Vector.h"
#include "game/camera/effects/CameraEffect.h"
#include "game/camera/effects/Spring.h"

namespace Game::Cameras {

/// Moves the camera on a damped spring.
class SpringEffect : public CameraEffect {
public:
    static void Describe(Engine::TypeBuilder<SpringEffect>& type);

    float Mass = 1.0f;
    float Distance = 0.0f;  ///< metres by which the spring starts stretched; a stomp or a blast without it only shakes
    float Strength = 120.0f;
    float Damping = 12.0f;

protected:
    void OnPlay() override;
    /// Moves the camera by the spring's displacement, as far as the fades and the limit let it.
    void Push(Engine::Vector3 direction, float limit = Engine::Math::Infinity);

    Spring spring;
};

/// A bounce, as under a giant's step.
class Stomp final : public SpringEffect {
protected:
    void OnUpdate() override;
};

/// The dip of a landing.
class Fall final : public SpringEffect {
public:
    static void Describe(Engine::TypeBuilder<Fall>& type);

    float Force = 1.5f;           ///< metres a second added in each of...
    int ForceFrames = 3;          ///< ...this many frames
    float ImpactVelocity = 0.0f;  ///< metres a second; 10 and more allow the deepest dip, of 2 m

protected:
    void OnPlay() override;
    void OnUpdate() override;

private:
    int frameCounter = 0;
    float DistanceMax = 0.0f;  ///< metres of the deepest dip that this landing allows
};

/// A push along the line to a blast, with a shake.
class ExplosionCFX final : public SpringEffect {
public:
    static void Describe(Engine::TypeBuilder<ExplosionCFX>& type);

    Engine::Vector3 position;  ///< of the blast
    float Size = 1.0f;         ///< of the shake, as in `NoiseShake`
    float Speed = 10.0f;

protected:
    void OnPlay() override;
    void OnUpdate() override;

private:
    float size = 0.0f;   ///< of the shake in this frame
    Engine::Vector3 v0;  ///< from the camera to the blast
    Engine::Vector3 diff;
};

}  // namespace Game::Cameras
