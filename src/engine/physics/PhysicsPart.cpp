/*
 * Tracks when a physics component no longer matches the simulation, and which body it belongs to.
 * While enabled, a part observes its transform; changes of layer or ancestry queue it with the
 * physics system, while pose changes go through NoteMove, which decides. The nearest body is
 * cached until the ancestry changes.
 */
#include "engine/physics/PhysicsPart.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Priority.h"

namespace Engine {

void PhysicsPart::Describe(TypeBuilder<PhysicsPart>& type) {
    type.Priority(Priority::EngineParts);
}

void PhysicsPart::OnEnable() {
    GetTransform().AddObserver(*this);
    OnAncestryChanged();
}

void PhysicsPart::OnDisable() {
    GetTransform().RemoveObserver(*this);
    isHolderKnown = false;
}

void PhysicsPart::MarkStale() {
    // The exchange puts a part in the queue once, however many changes come before it catches up.
    if (IsRunning() && !std::exchange(isStale, true)) {
        SystemOf<PhysicsSystem>().Enqueue(*this);
    }
}

Ref<RigidBody> PhysicsPart::Holder() const {
    if (!isHolderKnown) {
        holder = nullptr;
        for (Ref<Transform> above = GetTransform(); above && !holder; above = above->Parent()) {
            const Ref<RigidBody> body = above->Find<RigidBody>();
            // A body skips itself here, so that it finds the one above it.
            if (body && body != this && body->IsEnabled() && !body->isWithdrawn) {
                holder = body;
            }
        }
        // Only a running part is told of changes.
        isHolderKnown = IsRunning();
    }
    return holder;
}

// Needs a holder. The loop goes outwards from this object and stops before the holder's own pose,
// so a part on the body's object gets the identity. The holder's scale is then applied to the
// offset: a child at 1 below a body scaled by 2 lies at 2.
Pose PhysicsPart::FrameInHolder() const {
    const Transform& top = Holder()->GetTransform();
    Pose frame;
    for (const Transform* link = &GetTransform(); link != &top; link = link->Parent().Get()) {
        frame = link->LocalPose() * frame;
    }
    return {Vector3::Scale(top.WorldScale(), frame.Position), frame.Rotation};
}

bool PhysicsPart::Accepts(bool isSound, const char* what) const {
    if (!isSound) {
        Log::Error("{} refuses {}", Whereabouts(), what);
    }
    return isSound;
}

bool PhysicsPart::WasMovedByStep() const {
    const Ref<RigidBody> body = Holder();
    return body && body->WasMovedByStep();
}

void PhysicsPart::OnPoseChanged() {
    SystemOf<PhysicsSystem>().NoteMove(*this);
}

void PhysicsPart::OnAncestryChanged() {
    isHolderKnown = false;
    MarkStale();
}

}  // namespace Engine
