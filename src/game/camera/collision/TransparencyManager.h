#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Game::Cameras {

/// Fades see-through things while they stand between the camera and its target. It changes their shared materials, so
/// everything that is made of the same fades along.
class TransparencyManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TransparencyManager>& type);

    /// Makes one, under the camera rig, when there is none.
    static Engine::Ref<TransparencyManager> Instance();

    /// Of the material of the object's mesh renderer; an object without one is opaque, and stays so.
    static float GetAlpha(const Engine::SceneObject& object);
    static void SetAlpha(const Engine::SceneObject& object, float alpha);

    static constexpr float fadeoutTimerMax = 0.1f;  ///< seconds that an object stays faded after its last report

    float TransparencyMax = 0.5f;      ///< the alpha of what is in the way
    float TransparencyFadeOut = 0.2f;  ///< seconds of smoothing on the way back
    float TransparencyFadeIn = 0.1f;   ///< and on the way there

    /// The object is in the way. It stays faded for 0.1 s after the last report.
    void UpdateObject(Engine::SceneObject& object);
    /// What is in the way shows faded in this very frame, as a camera that is put in place at once, for a still picture
    /// of a paused game, needs: the fading runs on the game's clock.
    void FadeAtOnce();

protected:
    void OnCreate() override { instance = this; }
    void OnFrame() override;
    void OnQuit() override { RestoreAll(); }
    void OnDestroy() override { RestoreAll(); }

private:
    struct TransObject {
        Engine::Ref<Engine::SceneObject> object;
        Engine::Ref<Engine::Material> material;  ///< kept, so that it is restored even when the object is gone
        float originalAlpha = 1.0f;
        bool fadeIn = true;         ///< fading towards `TransparencyMax`
        float fadeoutTimer = 0.0f;  ///< seconds since the last report

        bool IsInTheWay() const;
        void Restore() const;
    };

    /// One frame of fading; false when the object needs no more.
    bool Fade(const TransObject& tracked);
    void RestoreAll();

    static inline Engine::Ref<TransparencyManager> instance;
    float fadeVelocity = 0.0f;  ///< shared by all
    Engine::List<TransObject> objects;
};

}  // namespace Game::Cameras
