#include "game/quest/panels/ArrowModelFacing.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Quests {

Quaternion ArrowFacingTheEye(Vector3 pointing, Vector3 sight) {
    constexpr float ReadableDegrees = 40.0f;
    constexpr float MostLean = 50.0f;
    constexpr float LeanStep = 5.0f;
    constexpr float Tiny = 1e-6f;
    const float readable = Math::Sin(ReadableDegrees);

    Vector3 tip = pointing;
    const Vector3 upright = Vector3::ProjectOnPlane(Vector3::Up, pointing);
    if (upright.LengthSquared() > Tiny) {
        // Going away it lifts its tip, so that on the screen it points up, ahead; coming closer it dips it.
        const Vector3 lift = upright.Normalized() * (Vector3::Dot(pointing, sight) >= 0.0f ? 1.0f : -1.0f);
        for (float lean = LeanStep; lean <= MostLean && Vector3::Cross(tip, sight).Length() < readable;
             lean += LeanStep) {
            tip = pointing * Math::Cos(lean) + lift * Math::Sin(lean);
        }
    }
    const Vector3 face = Vector3::ProjectOnPlane(-sight, tip);
    return Quaternion::LookRotation(tip, face.LengthSquared() < Tiny ? Vector3::Up : face.Normalized());
}

void ArrowModelFacing::Describe(TypeBuilder<ArrowModelFacing>& type) {
    // After the camera has moved for the frame.
    type.Priority(Priority::Late + 1);
    type.Field("HideWithin", &ArrowModelFacing::HideWithin);
    type.Field("TurnSpeed", &ArrowModelFacing::TurnSpeed);
}
REGISTER_CLASS(ArrowModelFacing);

void ArrowModelFacing::OnAfterFrame() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Transform> parent = GetTransform().Parent();
    if (!camera || !parent) {
        return;
    }
    const Vector3 fromEye = GetTransform().Position() - camera->GetTransform().Position();
    const bool isTooClose = fromEye.Length() < HideWithin;
    for (const Ref<Renderer>& renderer : FindAll<Renderer>()) {
        renderer->SetEnabled(!isTooClose);
    }
    if (isTooClose) {
        return;
    }
    const Quaternion goal = ArrowFacingTheEye(parent->Forward(), fromEye.Normalized());
    GetTransform().SetRotation(
        Quaternion::RotateTowards(GetTransform().Rotation(), goal, TurnSpeed * Time::UnscaledDelta()));
}

}  // namespace Game::Quests
