#pragma once

#include "engine/effects/ParticleCloud.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Texture;

/// Emits and draws particles. An effect is an emitter with more of them below it, which start and stop with it.
/// It forgets its particles when it is disabled, so a pooled effect starts afresh.
class ParticleEmitter final : public Renderer, public ParticleSettings {
public:
    static void Describe(TypeBuilder<ParticleEmitter>& type);

    Ref<Texture> Picture;       ///< of one particle; none for the material's
    bool PlaysOnEnable = true;  ///< when false, the emitters below it wait as well

    /// It plays in each frame in which it has been put somewhere: one flash for all guns. Its parent must stand still.
    bool PlaysWhenMoved = false;

    /// Whoever puts one that plays when moved says so here: it plays at once, where it now stands, even where it
    /// stood before and however often in a frame, so that each of several shots leaves its own burst.
    void NotePlaced();

    // These reach the emitters below, too.
    void Play();
    void Stop();  ///< the living particles fly on
    void Clear();
    void Simulate(float seconds);  ///< lets time pass by hand, as in a pause

    /// That many particles at once, here and now, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return cloud.IsEmitting() || cloud.Count() > 0; }
    int ParticleCount() const { return cloud.Count(); }

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    bool IsHeldBack() const;

    ParticleCloud cloud{static_cast<std::uint64_t>(InstanceNumber())};
    std::uint32_t seenPoseVersion = 0;
};

}  // namespace Engine
