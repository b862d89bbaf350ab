/*
 * Draws dynamic bodies between the start and the end of their last step. BeginStep stores each
 * start, NoteWrite corrects it when code moves a body, and Show blends from it to the present
 * frame. Hide takes the shown poses away again, so they last only from Show to Hide.
 */
#include "engine/physics/Interpolation.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/ShownWithTarget.h"
#include "engine/physics/simulation/Body.h"

namespace Engine::Physics {

void Interpolation::BeginStep(const std::vector<Body*>& movedBefore) {
    areStepHooksRunning = true;
    for (Body* body : movedBefore) {
        body->ShownFrom = body->Frame;
    }
}

void Interpolation::NoteWrite(Body& body, const Pose& written) const {
    constexpr float LongestNudge = 0.5f;  // metres
    constexpr float Rounding = 0.001f;
    const float distance = Vector3::Distance(written.Position, body.Frame.Position);
    // The start stays as it was, so a nudge of 0.3 m from a hook is blended in with the step. A
    // jump of 0.5 m or more goes on below and is not smeared across frames.
    if (areStepHooksRunning && body.IsDynamic() && distance < LongestNudge) {
        return;
    }
    if (distance > Rounding) {
        // Position and rotation are reset apart, so a write that only turns the body leaves its
        // motion blended.
        body.ShownFrom.Position = written.Position;
    }
    if (Quaternion::Angle(written.Rotation, body.Frame.Rotation) > 0.0f) {
        body.ShownFrom.Rotation = written.Rotation;
    }
}

void Interpolation::Show(const std::vector<Body*>& moved, float stepFraction) {
    for (const Body* body : moved) {
        if (body->IsDynamic()) {
            Transform& transform = body->Owner->GetTransform();
            // A body that went from 0 to 1 is shown at 0.25 when the fraction is 0.25.
            transform.SetShownPose(Pose{Vector3::Lerp(body->ShownFrom.Position, body->Frame.Position, stepFraction),
                                        Quaternion::Lerp(body->ShownFrom.Rotation, body->Frame.Rotation, stepFraction),
                                        transform.WorldScale()});
            shown.emplace_back(transform);
        }
    }
    // Must come after the loop, as it reads the poses that the targets are drawn at.
    ShiftFollowers();
}

void Interpolation::ShiftFollowers() {
    for (const ShownWithTarget* follower : followers) {
        if (const Ref<Transform> target = follower->Target) {
            Transform& transform = follower->GetTransform();
            Pose shifted = transform.WorldPose();
            // A target at 10 that is drawn at 9.75 shifts its follower by -0.25; the follower's
            // rotation is left alone.
            shifted.Position += target->DrawPose().Position - target->Position();
            transform.SetShownPose(shifted);
            shown.emplace_back(transform);
        }
    }
}

void Interpolation::Hide() {
    for (const Ref<Transform>& transform : shown) {
        if (transform) {
            transform->SetShownPose(std::nullopt);
        }
    }
    shown.clear();
}

}  // namespace Engine::Physics
