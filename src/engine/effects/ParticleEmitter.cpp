/*
 * Joins a `ParticleCloud` to the scene. The component is its own `ParticleSettings`, so it hands
 * `*this` to the cloud with a pose of its transform. `Play`, `Stop`, `Clear` and `Simulate` go to
 * the clouds of a whole tree of emitters, while `Emit`, the step after each frame and the drawing
 * concern this cloud alone. `seenPoseVersion` remembers the last placement that was dealt with, so
 * that one move starts the effect once.
 */
#include "engine/effects/ParticleEmitter.h"

#include "engine/effects/Painting.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Priority.h"

namespace Engine {

REGISTER_CLASS(ParticleEmitter);

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
    type.Inherits<Renderer>();
    type.Priority(Priority::Late);
    type.Field("Picture", &ParticleEmitter::Picture);
    type.Field("PlaysOnEnable", &ParticleEmitter::PlaysOnEnable);
    type.Field("PlaysWhenMoved", &ParticleEmitter::PlaysWhenMoved);
    type.Field("Delay", &ParticleEmitter::Delay);
    type.Field("Duration", &ParticleEmitter::Duration);
    type.Field("Burst", &ParticleEmitter::Burst);
    type.Field("Rate", &ParticleEmitter::Rate);
    type.Field("RatePerMetre", &ParticleEmitter::RatePerMetre);
    type.Field("MostParticles", &ParticleEmitter::MostParticles);
    type.Field("Direction", &ParticleEmitter::Direction);
    type.Field("Spread", &ParticleEmitter::Spread);
    type.Field("Radius", &ParticleEmitter::Radius);
    type.Field("Volume", &ParticleEmitter::Volume);
    type.Field("WorldSpace", &ParticleEmitter::WorldSpace);
    type.Field("Lifetime", &ParticleEmitter::Lifetime);
    type.Field("Speed", &ParticleEmitter::Speed);
    type.Field("Gravity", &ParticleEmitter::Gravity);
    type.Field("Drag", &ParticleEmitter::Drag);
    type.Field("Spin", &ParticleEmitter::Spin);
    type.Field("Upright", &ParticleEmitter::Upright);
    type.Field("Size", &ParticleEmitter::Size);
    type.Field("Growth", &ParticleEmitter::Growth);
    type.Field("Colors", &ParticleEmitter::Colors);
    type.Field("Facing", &ParticleEmitter::Facing);
    type.Field("Stretch", &ParticleEmitter::Stretch);
    type.Property("IsPlaying", &ParticleEmitter::IsPlaying);
    type.Property("ParticleCount", &ParticleEmitter::ParticleCount);
    type.Method("Play", &ParticleEmitter::Play);
    type.Method("Stop", &ParticleEmitter::Stop);
    type.Method("Clear", &ParticleEmitter::Clear);
    type.Method("Simulate", &ParticleEmitter::Simulate);
    type.Method("Emit", &ParticleEmitter::Emit);
}

// Calls each cloud directly and not the emitter's own `Play`, which would search the tree again
// from each emitter below.
void ParticleEmitter::Play() {
    for (const Ref<ParticleEmitter>& emitter : FindAllInChildren<ParticleEmitter>()) {
        emitter->cloud.Play();
    }
}

void ParticleEmitter::Stop() {
    for (const Ref<ParticleEmitter>& emitter : FindAllInChildren<ParticleEmitter>()) {
        emitter->cloud.Stop();
    }
}

void ParticleEmitter::Clear() {
    for (const Ref<ParticleEmitter>& emitter : FindAllInChildren<ParticleEmitter>()) {
        emitter->cloud.Clear();
    }
}

void ParticleEmitter::Simulate(float seconds) {
    for (const Ref<ParticleEmitter>& emitter : FindAllInChildren<ParticleEmitter>()) {
        emitter->cloud.Advance(*emitter, emitter->GetTransform().WorldPose(), seconds);
    }
}

void ParticleEmitter::NotePlaced() {
    if (!PlaysWhenMoved || !IsRunning()) {
        return;
    }
    for (const Ref<ParticleEmitter>& emitter : FindAllInChildren<ParticleEmitter>()) {
        // Taking note of the version here keeps `OnAfterFrame` from finding the same move and
        // playing the effect a second time.
        emitter->seenPoseVersion = emitter->GetTransform().PoseVersion();
        emitter->cloud.Play();
        // No time passes, yet what is due at once is born at this pose. Placed at A and then at B
        // within one frame, the emitter leaves a burst at both; waiting for `OnAfterFrame` would
        // leave only B.
        emitter->cloud.Advance(*emitter, emitter->GetTransform().WorldPose(), 0.0f);
        // Put in place for something that happens now, such as a shot, it shows in this frame however long it is.
        emitter->cloud.DateNewbornsToNextAdvance();
    }
}

// Does not start emission. `OnAfterFrame` moves these particles all the same, since `IsPlaying`
// also holds while any are alive.
void ParticleEmitter::Emit(int count) {
    if (IsRunning()) {
        cloud.Emit(*this, GetTransform().WorldPose(), count);
    }
}

// Uses the draw pose, as `Paint` does, so that the bounds enclose what is drawn; births and steps
// go by the world pose.
Bounds ParticleEmitter::WorldBounds() const {
    return ParticleBounds(cloud.States(*this, GetTransform().DrawPose()), *this);
}

void ParticleEmitter::Paint(Painter& painter) {
    if (cloud.Count() == 0) {
        return;
    }
    const Pose camera{painter.CurrentView().Position, painter.CurrentView().Rotation};
    painter.Quads(BrushFor(*this, Picture.Get()),
                  BuildParticleQuads(cloud.States(*this, GetTransform().DrawPose()), *this, camera));
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    // Noted so that a pose taken up before enabling does not count as a move in the next
    // `OnAfterFrame`.
    seenPoseVersion = GetTransform().PoseVersion();
    if (!IsHeldBack()) {
        // Only this cloud starts. `Play` would also start emitters below whose own `PlaysOnEnable`
        // is false.
        cloud.Play();
    }
}

void ParticleEmitter::OnAfterFrame() {
    // Several moves in a frame still give one start, at the final pose. It comes before the step
    // below so that the new burst takes part in this frame.
    if (PlaysWhenMoved && seenPoseVersion != GetTransform().PoseVersion()) {
        seenPoseVersion = GetTransform().PoseVersion();
        Play();
    }
    // Still true after `Stop` while particles live, which is what lets them fly on and die.
    if (IsPlaying()) {
        cloud.Advance(*this, GetTransform().WorldPose(), Time::Delta());
    }
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    // Both calls are needed: `Stop` leaves the living particles, and `Clear` leaves emission
    // running.
    cloud.Stop();
    cloud.Clear();
}

// Climbs from emitter to emitter until one has `PlaysOnEnable` false or there is none above. With
// false at the root and true on two levels below, the lowest asks the middle one, which asks the
// root, and all three wait.
bool ParticleEmitter::IsHeldBack() const {
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<ParticleEmitter> above = parent ? parent->Find<ParticleEmitter>() : nullptr;
    return !PlaysOnEnable || (above && above->IsHeldBack());
}

}  // namespace Engine
