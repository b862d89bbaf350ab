#include "game/quest/panels/ArrowModelFacing.h"

#include <cmath>
#include <optional>

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Quests {

namespace {

/// For a target behind the view, the way that the player should turn: straight to that side, level. None for a
/// target ahead, or when the eye looks straight down, with no way that counts as ahead.
std::optional<Vector3> TurnTowards(Vector3 pointing, Vector3 sight, bool turnsRight) {
    constexpr float Tiny = 1e-6f;
    // Within this of straight behind, the arrow keeps the side that it showed, rather than flicking from one to the
    // other as the hero runs away from his goal.
    constexpr float StraightBehindDegrees = 15.0f;
    const Vector3 ahead = Vector3::ProjectOnPlane(sight, Vector3::Up);
    const Vector3 level = Vector3::ProjectOnPlane(pointing, Vector3::Up);
    if (ahead.LengthSquared() < Tiny || level.LengthSquared() < Tiny || Vector3::Dot(level, ahead) >= 0.0f) {
        return std::nullopt;
    }
    const Vector3 right = Vector3::Cross(Vector3::Up, ahead).Normalized();
    const float aside = Vector3::Dot(level.Normalized(), right);
    if (std::abs(aside) >= Math::Sin(StraightBehindDegrees)) {
        turnsRight = aside > 0.0f;
    }
    return turnsRight ? right : -right;
}

}  // namespace

Quaternion ArrowFacingTheEye(Vector3 pointing, Vector3 sight, bool turnsRight) {
    constexpr float ReadableDegrees = 40.0f;
    constexpr float MostLean = 50.0f;
    constexpr float LeanStep = 5.0f;
    constexpr float Tiny = 1e-6f;
    const float readable = Math::Sin(ReadableDegrees);

    Vector3 tip = TurnTowards(pointing, sight, turnsRight).value_or(pointing);
    const Vector3 upright = Vector3::ProjectOnPlane(Vector3::Up, tip);
    if (upright.LengthSquared() > Tiny) {
        // Going away it lifts its tip, so that on the screen it points up, ahead; coming closer it dips it.
        const Vector3 lift = upright.Normalized() * (Vector3::Dot(tip, sight) >= 0.0f ? 1.0f : -1.0f);
        const Vector3 level = tip;
        for (float lean = LeanStep; lean <= MostLean && Vector3::Cross(tip, sight).Length() < readable;
             lean += LeanStep) {
            tip = level * Math::Cos(lean) + lift * Math::Sin(lean);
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
    const Vector3 sight = fromEye.Normalized();
    const bool showsRight = Vector3::Dot(GetTransform().Forward(), Vector3::Cross(Vector3::Up, sight)) >= 0.0f;
    const Quaternion goal = ArrowFacingTheEye(parent->Forward(), sight, showsRight);
    GetTransform().SetRotation(
        Quaternion::RotateTowards(GetTransform().Rotation(), goal, TurnSpeed * Time::UnscaledDelta()));
}

}  // namespace Game::Quests
