#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Collider;
class Renderer;
}  // namespace Engine

namespace Game::Cameras {

/// Fades see-through things while they stand between the camera and its target. Each fades alone, by its renderers'
/// own colour: a passer-by in the way fades, and everyone dressed in the same material stays as he is.
class TransparencyManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TransparencyManager>& type);

    /// Makes one, under the camera rig, when there is none.
    static Engine::Ref<TransparencyManager> Instance();

    /// Of what draws the object: its own renderers, or, when it has none, those below it, as the parts of a person's
    /// body. An object that nothing draws is opaque, and stays so.
    static float GetAlpha(const Engine::SceneObject& object);
    static Engine::List<Engine::Ref<Engine::Renderer>> RenderersOf(const Engine::SceneObject& object);
    /// What fades for a collider in the way: its own object, or, where that draws nothing, as a vehicle's hull, the
    /// body that it belongs to.
    static Engine::SceneObject& FadedObjectOf(const Engine::Collider& collider);
    static void SetAlpha(const Engine::SceneObject& object, float alpha);

    static constexpr float fadeoutTimerMax = 0.1f;  ///< seconds that an object stays faded after its last report

    float TransparencyMax = 0.5f;      ///< the alpha of what is in the way
    float TransparencyFadeOut = 0.2f;  ///< seconds of smoothing on the way back
    float TransparencyFadeIn = 0.1f;   ///< and on the way there

    /// The object is in the way. It stays faded for 0.1 s after the last report. Whoever speaks to the hero face to
    /// face in the dialog under way is never faded.
    void UpdateObject(Engine::SceneObject& object) { UpdateObject(object, TransparencyMax); }
    /// The same, fading it to that alpha rather than to `TransparencyMax`: the body that the camera follows, with the
    /// lens pressed against it, fills the picture, and is seen through more the nearer the lens comes.
    void UpdateObject(Engine::SceneObject& object, float alpha);
    /// What is in the way shows faded in this very frame, as a camera that is put in place at once, for a still picture
    /// of a paused game, needs: the fading runs on the game's clock.
    void FadeAtOnce();

protected:
    void OnCreate() override { instance = this; }
    void OnFrame() override;
    void OnQuit() override { RestoreAll(); }
    void OnDestroy() override { RestoreAll(); }

private:
    /// A renderer's own colour as it was before the fade, so that it gets exactly that back.
    struct FadedRenderer {
        Engine::Ref<Engine::Renderer> renderer;
        bool hadOwnColor = false;
        Engine::Color ownColor;
        float ownAlpha = 1.0f;  ///< as it was shown before the fade

        static FadedRenderer Of(const Engine::Ref<Engine::Renderer>& renderer);
        void SetAlpha(float alpha) const;
        void Restore() const;
    };

    struct TransObject {
        Engine::Ref<Engine::SceneObject> object;
        Engine::List<FadedRenderer> renderers;  ///< kept, so that they are restored even when the object is gone
        float originalAlpha = 1.0f;
        bool fadeIn = true;              ///< fading towards `fadeTo`
        float fadeTo = 0.5f;             ///< the faintest alpha that the reports since the last fading step asked for
        bool reportedSinceFade = false;  ///< whether a report came since the last fading step
        float fadeoutTimer = 0.0f;       ///< seconds since the last report
        /// Of its own: one shared by all would have each object's step undo the pace of the one before it, and a
        /// second thing in the way would hardly fade while the first stays faded.
        float fadeVelocity = 0.0f;

        bool IsInTheWay() const;
        float CurrentAlpha() const;
        void SetAlpha(float alpha) const;
        void Restore() const;
    };

    /// One frame of fading; false when the object needs no more.
    bool Fade(TransObject& tracked);
    void RestoreAll();
    /// How the renderer looked before any fade. One already faded for another object, as the hero inside the car that
    /// fades round him, was seen before that fade began, not as it stands now.
    FadedRenderer UnfadedLookOf(const Engine::Ref<Engine::Renderer>& renderer) const;
    /// Takes into the tracked object what draws it now, faded as the rest of it is and with the look it had before any
    /// fade, and gives back its own look to what no longer does: the smoke that a car puts out while it is faded, or
    /// that goes back to its pool and out from another car.
    void Follow(TransObject& tracked, const Engine::List<Engine::Ref<Engine::Renderer>>& drawing) const;
    static bool IsSpeakingToTheHero(const Engine::SceneObject& object);
    /// Takes whoever speaks to the hero out of the fading, at once.
    void ShowSpeakerWhole();

    static inline Engine::Ref<TransparencyManager> instance;
    Engine::List<TransObject> objects;
};

}  // namespace Game::Cameras
