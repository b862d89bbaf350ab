#pragma once

#include "engine/math/Vector.h"
#include "game/camera/effects/CameraEffect.h"

namespace Game::Cameras {

/// Shakes the view by smooth noise.
class NoiseShake : public CameraEffect {
public:
    static void Describe(Engine::TypeBuilder<NoiseShake>& type);

    float Size = 1.0f;  ///< degrees for a noise of 1; the noise mostly stays under 0.3
    float Speed = 10.0f;

protected:
    void OnPlay() override { diff = {}; }
    void OnUpdate() override;

private:
    float size = 0.0f;     ///< degrees for a noise of 1 in this frame
    Engine::Vector3 diff;  ///< the last turn, which is taken back before the next
};

class Earthquake final : public NoiseShake {};

class SprintShake final : public NoiseShake {};

/// A gun's recoil: the view pitches up and eases back. A new kick starts from where the last one is, so rapid fire
/// climbs.
class FireKick final : public CameraEffect {
public:
    static void Describe(Engine::TypeBuilder<FireKick>& type);

    float KickTime = 0.0f;   ///< seconds to the top of the kick
    float KickAngle = 0.0f;  ///< degrees

protected:
    void OnPlay() override;
    void OnUpdate() override;

private:
    float CurrentAngle() const;

    float diff = 0.0f;
};

/// Swings the view to and fro, and holds the camera where it was until the fade-out hands it back.
class HeadSwing : public CameraEffect {
public:
    static void Describe(Engine::TypeBuilder<HeadSwing>& type);

    float Angle = 1.0f;   ///< degrees either way
    float Speed = 10.0f;  ///< radians of the swing a second

protected:
    void OnPlay() override;
    void OnUpdate() override;
    virtual void Turn(float degrees) = 0;

private:
    float diff = 0.0f;
    float size = 0.0f;        ///< degrees of the swing in this frame
    Engine::Vector3 origPos;  ///< where the camera is held...
    Engine::Vector3 currPos;  ///< ...and where it is in this frame, on its way back while fading out
};

/// A nod.
class Yes final : public HeadSwing {
protected:
    void Turn(float degrees) override;
};

/// A shake of the head.
class No final : public HeadSwing {
protected:
    void Turn(float degrees) override;
};

}  // namespace Game::Cameras
