#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Game::Cameras {

namespace Effects {

/// The effects that content can ask for by name.
enum class Type { Explosion, Stomp, Earthquake, Yes, No, FireKick, SprintShake };

}  // namespace Effects

/// A short motion laid over whatever the camera's mode did in the frame.
class CameraEffect : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraEffect>& type);

    enum class FadeState { FadeIn, Full, FadeOut };

    bool Loop = false;
    float Length = 1.0f;  ///< seconds
    float FadeIn = 0.5f;  ///< seconds, at most the length
    float FadeOut = 0.5f;

    bool Playing() const { return playing; }
    /// Starts afresh, also while it plays.
    void Play();
    void Stop();
    /// Takes it off the manager's list.
    void Delete();
    /// Registers and initialises it, unless that has been done.
    void JoinManager();
    void PostUpdate();

protected:
    void OnStart() override { JoinManager(); }

    virtual void Init();
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() = 0;

    Engine::Transform& CameraPose() const;
    /// The amplitude as the fades leave it now.
    float Envelope(float amplitude) const;

    float timeout = 0.0f;  ///< seconds since `Play`
    float timeoutNormalized = 0.0f;
    float fadeInNormalized = 0.0f;
    float fadeOutNormalized = 0.0f;
    FadeState fadeState = FadeState::Full;

private:
    void UpdateFades();

    bool playing = false;
    Engine::Ref<Engine::Camera> viewCamera;
};

}  // namespace Game::Cameras
