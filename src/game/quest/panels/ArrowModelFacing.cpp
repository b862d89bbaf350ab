#include "game/quest/panels/ArrowModelFacing.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Quests {

namespace {

constexpr float Tiny = 1e-6f;

/// The viewer's right as seen along `sight`, level; none when the eye looks straight up or down.
std::optional<Vector3> ViewRight(Vector3 sight) {
    const Vector3 ahead = Vector3::ProjectOnPlane(sight, Vector3::Up);
    if (ahead.LengthSquared() < Tiny) {
        return std::nullopt;
    }
    return Vector3::Cross(Vector3::Up, ahead).Normalized();
}

/// A tip across the line of sight that the screen shows pointing the way that the target lies from the view, as on a
/// compass over the hero: up the screen for a target ahead, to its side for one beside, and down, back towards the
/// player, for one behind, but never nearer to straight down than `MostBackDegrees`, which would point at the hero's
/// head rather than past it. About straight behind it keeps to the side that `turnsRight` says it showed, rather than
/// flicking from one to the other as the hero runs away from his goal. None when the eye looks straight up or down, or
/// the target lies straight above or below, with no way on the ground to show.
std::optional<Vector3> AlongTheScreen(Vector3 pointing, Vector3 sight, bool turnsRight) {
    constexpr float MostBackDegrees = 135.0f;
    constexpr float StraightBehindDegrees = 15.0f;
    constexpr float MostLeanDegrees = 45.0f;  // into the picture, for a way straight ahead
    const std::optional<Vector3> right = ViewRight(sight);
    const Vector3 level = Vector3::ProjectOnPlane(pointing, Vector3::Up);
    if (!right || level.LengthSquared() < Tiny) {
        return std::nullopt;
    }
    const Vector3 ahead = Vector3::Cross(*right, Vector3::Up);
    const Vector3 way = level.Normalized();
    const float bearing = std::atan2(Vector3::Dot(way, *right), Vector3::Dot(way, ahead)) * Math::RadiansToDegrees;
    const bool isStraightBehind = std::abs(bearing) > 180.0f - StraightBehindDegrees;
    const float side = isStraightBehind ? (turnsRight ? 1.0f : -1.0f) : (bearing >= 0.0f ? 1.0f : -1.0f);
    const float drawn = std::min(std::abs(bearing), MostBackDegrees);
    const Vector3 screenUp = Vector3::ProjectOnPlane(Vector3::Up, sight).Normalized();
    const Vector3 onTheScreen = *right * (side * Math::Sin(drawn)) + screenUp * Math::Cos(drawn);
    // Leaning into the picture, or out of it, keeps the way that it shows and gives it depth: the tip of a way ahead
    // goes away from the eye, that of a way back comes towards it.
    const float lean = MostLeanDegrees * Math::Cos(drawn);
    return onTheScreen * Math::Cos(lean) + sight * Math::Sin(lean);
}

/// Whether an arrow so turned points to the viewer's right.
bool ShowsRight(Quaternion turn, Vector3 sight) {
    return Vector3::Dot(turn * Vector3::Forward, ViewRight(sight).value_or(Vector3::Zero)) >= 0.0f;
}

}  // namespace

Quaternion ArrowFacingTheEye(Vector3 pointing, Vector3 sight, bool turnsRight) {
    const Vector3 tip = AlongTheScreen(pointing, sight, turnsRight).value_or(pointing);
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
    // The side is the one that the arrow was last meant to show, not the one that it shows halfway through a turn.
    const Quaternion goal = ArrowFacingTheEye(parent->Forward(), sight, turnsRight);
    turnsRight = ShowsRight(goal, sight);
    const float mostDegrees = std::exchange(isShownAgain, false) ? 360.0f : TurnSpeed * Time::UnscaledDelta();
    GetTransform().SetRotation(Quaternion::RotateTowards(GetTransform().Rotation(), goal, mostDegrees));
}

}  // namespace Game::Quests
