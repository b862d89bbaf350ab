/*
 * Fades a lying ragdoll into a get-up animation. `BeginGettingUp` stores the lying pose and starts
 * the animation, `OnAfterFrame` lays the animated body over the lying one and blends between them,
 * and `FinishBlend` lets the animation play out before `HandBackAfter` ends the ragdoll. The
 * stored rotations and the `rd` fields are a snapshot that must be taken before the animator is
 * enabled, since the animator then moves the same bones.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Humanoid.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"

using namespace Engine;

namespace Game::Enemy {

namespace {

const AnimatorName GetUpFromBack = "GetUpFromBack";
const AnimatorName GetUpFromChest = "GetUpFromChest";

Vector3 MidpointOf(const Animator& animator, HumanBone first, HumanBone second) {
    return (animator.Bone(first)->Position() + animator.Bone(second)->Position()) / 2.0f;
}

void SetUpright(Transform& root) {
    root.SetEulerAngles({0.0f, root.EulerAngles().y, 0.0f});
}

}  // namespace

void RagdollWakeUper::BeginGettingUp() {
    rdEndTime = Time::Now();
    // Restarts the clock of `TryWakeup`, so a hero who is felled again while getting up has the
    // full time before he counts as stuck.
    knockdownTime = Time::Now();
    CurrentState = RagdollState::BlendToAnim;

    // Bones that have gone since `Init` are dropped here, as the loop below uses each one
    // unchecked.
    bodyParts.RemoveIf([](const BodyPart& part) { return !part.Transform; });
    for (BodyPart& part : bodyParts) {
        part.StoredRotation = part.Transform->Rotation();
    }
    rdHipPosition = Hips().Position();
    rdHeadPosition = anim->Bone(HumanBone::Head)->Position();
    rdFeetPosition = MidpointOf(*anim, HumanBone::LeftToe, HumanBone::RightToe);

    // Hips that face upwards mean he lies on his back; a forward vector that is exactly level
    // counts as lying on the chest.
    const bool liesOnBack = Hips().Forward().y > 0.0f;
    currentReplaceTime = liesOnBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    anim->SetEnabled(true);
    anim->SetBool(liesOnBack ? GetUpFromBack : GetUpFromChest, true);
}

void RagdollWakeUper::OnAfterFrame() {
    if (CurrentState != RagdollState::BlendToAnim) {
        return;
    }
    // Negative during the transition into the animation. With a `BlendTime` of 0.5, 0.30 s after
    // the start gives 0.25 and a weight of 0.5, and 0.55 s ends the blend.
    const float blendSeconds = Time::Now() - rdEndTime - getUpTransTime;
    if (blendSeconds <= 0.0f) {
        PlaceAnimationOverBody();
    }
    // The end gets an exact zero instead of a computed one, so the comparison below can rely on
    // it.
    const float ragdollWeight = blendSeconds >= BlendTime ? 0.0f : 1.0f - Math::InverseLerp(0, BlendTime, blendSeconds);
    BlendPose(ragdollWeight);
    if (ragdollWeight == 0.0f) {
        FinishBlend();
    }
}

void RagdollWakeUper::PlaceAnimationOverBody() {
    SetUpright(*rootTransform);
    const Vector3 animatedFeet = MidpointOf(*anim, HumanBone::LeftFoot, HumanBone::RightFoot);
    const Vector3 animatedHeading = (anim->Bone(HumanBone::Head)->Position() - animatedFeet).WithY(0.0f);
    const Vector3 bodyHeading = (rdHeadPosition - rdFeetPosition).WithY(0.0f);
    // Turned before it is moved, because turning the root swings the hips and the offset below has
    // to be measured afterwards.
    rootTransform->Rotate({0.0f, Vector3::SignedAngle(animatedHeading, bodyHeading, Vector3::Up), 0.0f});

    // Shifts the root by the gap between the hips: with the root at x = 2, animated hips at 2.5
    // and lying hips at 4, the root goes to 3.5. The height is then taken from the ground instead.
    const Vector3 position = rootTransform->Position() + rdHipPosition - Hips().Position();
    rootTransform->SetPosition(position.WithY(GroundHeightBelow(position)));
}

// The ray starts one unit higher, so that ground slightly above the position is still found. Hits
// on the ragdoll itself are passed over, and with no other hit the height stays as it was.
float RagdollWakeUper::GroundHeightBelow(Vector3 position) const {
    const Ray ray{position + Vector3::Up, Vector3::Down};
    for (const RayHit& hit : Physics::RaycastAll(ray, Math::Infinity, {RayLayerMask, Triggers::Ignore})) {
        if (!hit.Collider->GetTransform().IsInside(rootTransform)) {
            return hit.Point.y;
        }
    }
    return position.y;
}

void BlendTowardsStoredPose(const List<StoredBone>& bones, float storedWeight) {
    for (const StoredBone& stored : bones) {
        if (stored.Transform) {
            Transform& bone = *stored.Transform;
            bone.SetRotation(Quaternion::Slerp(bone.Rotation(), stored.StoredRotation, storedWeight));
        }
    }
}

void RagdollWakeUper::BlendPose(float ragdollWeight) {
    // The hips, where the body lay, whatever the placement has done to the root since.
    Transform& hips = Hips();
    hips.SetPosition(Vector3::Lerp(hips.Position(), rdHipPosition, ragdollWeight));
    BlendTowardsStoredPose(bodyParts, ragdollWeight);
}

void RagdollWakeUper::FinishBlend() {
    SetUpright(*rootTransform);
    anim->SetBool(GetUpFromBack, false);
    anim->SetBool(GetUpFromChest, false);
    CurrentState = RagdollState::Animated;
    // From here on `SetRagdollWakeUpStatus(false)` can still fell him, which stops this routine.
    StartRoutine(HandBackAfter(currentReplaceTime));
}

Routine RagdollWakeUper::HandBackAfter(float seconds) {
    co_await Seconds(seconds);
    // The second argument has no effect here, as it is read only for a corpse.
    DeInitRagdoll(false, true, false);
}

}  // namespace Game::Enemy
