#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

class RigidBody;

/// What bodies, colliders, wheels and joints share. Each mirrors its object in the simulation; a change only marks it
/// stale, and it catches up before the next step or query.
class PhysicsPart : public Component, private TransformObserver {
public:
    static void Describe(TypeBuilder<PhysicsPart>& type);

protected:
    /// Parts catch up in this order.
    enum class Stage { Body, Attachment, Joint };

    explicit PhysicsPart(Stage stage) : stage(stage) {}

    void OnEnable() override;
    void OnDisable() override;

    void MarkStale();
    /// The nearest body on this object or above it. For a body itself, the nearest above.
    Ref<RigidBody> Holder() const;
    /// This object's place in the holder's frame. It is made of local poses, so the holder's motion never changes it.
    Pose FrameInHolder() const;
    /// Logs a value that a setter refuses.
    bool Accepts(bool isSound, const char* what) const;

    /// Brings the simulation's side up to date.
    virtual void CatchUp() = 0;
    /// Whether the last step has moved the simulation's side by itself.
    virtual bool WasMovedByStep() const;

private:
    friend class PhysicsSystem;
    friend class RigidBody;

    void OnPoseChanged() override;
    void OnAncestryChanged() override;
    void OnLayerChanged() override { MarkStale(); }

    Stage stage;
    bool isStale = false;
    mutable bool isHolderKnown = false;
    mutable Ref<RigidBody> holder;
};

}  // namespace Engine
