#include "game/quest/panels/ArrowModelFacing.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"
#include "game/core/utilities/PictureOnScreen.h"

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

/// The way that an arrow shows on the screen: its heading in degrees clockwise from up the picture, and how far its
/// tip leans into the picture (out of it, below 0), and the bearing of its goal on the ground from the view.
struct Way {
    float Heading = 0.0f;
    float Lean = 0.0f;
    float Bearing = 0.0f;
};

/// The way that shows where the target lies on the ground from the view, as on a compass over the hero: up the screen
/// for a target ahead, to its side for one beside, and down, back towards the player, for one behind, but never nearer
/// to straight down than `MostBackDegrees`, which would point at the hero's head rather than past it. Where the ground
/// is `seen`, a way ahead or beside shows as the picture draws it there, the ground drawing away. About
/// straight behind it keeps to the side that `turnsRight` says it showed, rather than flicking from one to the other as
/// the hero runs away from his goal. Leaning into the picture, or out of it, gives it depth: the tip of a way ahead
/// goes away from the eye, that of a way back comes towards it. None when the eye looks straight up or down, or the
/// target lies straight above or below, with no way on the ground to show.
std::optional<Way> CompassWay(Vector3 pointing, Vector3 sight, bool turnsRight,
                              std::optional<float> seen = std::nullopt) {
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
    // A way back keeps the bare bearing: the ground drawn coming toward the eye would lay it across the picture, where
    // it reads as a way beside rather than down past the hero.
    constexpr float MostBesideDegrees = 90.0f;
    const float heading = seen && std::abs(bearing) <= MostBesideDegrees ? *seen : bearing;
    const bool isStraightBehind = std::abs(bearing) > 180.0f - StraightBehindDegrees;
    const float side = isStraightBehind ? (turnsRight ? 1.0f : -1.0f) : (heading >= 0.0f ? 1.0f : -1.0f);
    const float drawn = std::min(std::abs(heading), MostBackDegrees);
    return Way{side * drawn, MostLeanDegrees * Math::Cos(drawn), bearing};
}

/// A tip that the screen of an eye that looks along `sight`, level, shows along the way's heading, leaning as the way
/// does. Any part along the line of sight leaves the heading on the screen as it is, so the lean gives depth alone.
Vector3 TipAlong(const Way& way, Vector3 sight) {
    const Vector3 right = ViewRight(sight).value_or(Vector3::Right);
    const Vector3 screenUp = Vector3::ProjectOnPlane(Vector3::Up, sight).Normalized();
    const Vector3 across = right * Math::Sin(way.Heading) + screenUp * Math::Cos(way.Heading);
    return across * Math::Cos(way.Lean) + sight * Math::Sin(way.Lean);
}

/// Whether a tip so turned points to the viewer's right.
bool ShowsRight(Vector3 tip, Vector3 sight) {
    return Vector3::Dot(tip, ViewRight(sight).value_or(Vector3::Zero)) >= 0.0f;
}

Vector3 ArrowTip(Vector3 pointing, Vector3 sight, bool turnsRight) {
    const std::optional<Way> way = CompassWay(pointing, sight, turnsRight);
    return way ? TipAlong(*way, sight) : pointing;
}

}  // namespace

std::optional<float> HeadingOnTheGround(Vector3 eye, Quaternion view, Vector3 onTheGround, Vector3 way) {
    // The picture's step along the way, by the eye's depth: where a point at depth z moves by d, its picture moves as
    // (z d - d.z p) / z squared, in the view's own axes.
    const Quaternion toView = view.Inverse();
    const Vector3 place = toView * (onTheGround - eye);
    const Vector3 step = toView * way;
    if (place.z <= Tiny || onTheGround.y >= eye.y) {
        return std::nullopt;
    }
    const float across = place.z * step.x - place.x * step.z;
    const float up = place.z * step.y - place.y * step.z;
    if (across * across + up * up < Tiny) {
        return std::nullopt;
    }
    return std::atan2(across, up) * Math::RadiansToDegrees;
}

Quaternion TipFacingTheEye(Vector3 tip, Vector3 sight) {
    const Vector3 face = Vector3::ProjectOnPlane(-sight, tip);
    return Quaternion::LookRotation(tip, face.LengthSquared() < Tiny ? Vector3::Up : face.Normalized());
}

Quaternion ArrowFacingTheEye(Vector3 pointing, Vector3 sight, bool turnsRight) {
    return TipFacingTheEye(ArrowTip(pointing, sight, turnsRight), sight);
}

bool ShowsAWayBack(Vector3 tip, Vector3 sight, float backFromDegrees, bool showedBack, float marginDegrees) {
    const std::optional<Vector3> right = ViewRight(sight);
    if (!right) {
        return false;
    }
    const Vector3 screenUp = Vector3::ProjectOnPlane(Vector3::Up, sight).Normalized();
    const float heading = std::atan2(Vector3::Dot(tip, *right), Vector3::Dot(tip, screenUp)) * Math::RadiansToDegrees;
    return std::abs(heading) > backFromDegrees + (showedBack ? -marginDegrees : marginDegrees);
}

Vector3 TipTurnedTowards(Vector3 shown, Vector3 goal, float degrees) {
    return Vector3::RotateTowards(shown, goal, degrees, 0.0f).Normalized();
}

void ArrowModelFacing::Describe(TypeBuilder<ArrowModelFacing>& type) {
    // After the camera has moved for the frame, and before what steps it aside in the picture.
    type.Priority(Priority::Late + 1);
    type.Field("HideWithin", &ArrowModelFacing::HideWithin);
    type.Field("TurnSpeed", &ArrowModelFacing::TurnSpeed);
    type.Field("BackFrom", &ArrowModelFacing::BackFrom);
    type.Field("BackMargin", &ArrowModelFacing::BackMargin);
    type.Field("MostPictureShare", &ArrowModelFacing::MostPictureShare);
    type.Field("LeastEyeHeight", &ArrowModelFacing::LeastEyeHeight);
    type.Field("TurnLeft", &ArrowModelFacing::TurnLeft);
    type.Field("TurnRight", &ArrowModelFacing::TurnRight);
}
REGISTER_CLASS(ArrowModelFacing);

void ArrowModelFacing::OnEnable() {
    isFresh = true;
}

void ArrowModelFacing::OnFrame() {
    // Before anything that steps it aside in the picture takes it back to its own place for the frame.
    drawnPlace = GetTransform().LocalPosition();
}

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
        isFresh = true;
        return;
    }
    const Vector3 sight = fromEye.Normalized();
    // As a flat arrow would show, lying on the ground under where it was drawn, having stepped aside; the eye is taken
    // as at least so high over that ground.
    const Transform& lens = camera->GetTransform();
    const Vector3 drawnAt = parent->TransformPoint(drawnPlace);
    const Vector3 level = Vector3::ProjectOnPlane(parent->Forward(), Vector3::Up);
    std::optional<float> seen;
    if (ground && level.LengthSquared() > Tiny) {
        const Vector3 under = drawnAt.WithY(std::min(*ground, lens.Position().y - LeastEyeHeight));
        seen = HeadingOnTheGround(lens.Position(), lens.Rotation(), under, level.Normalized());
    }
    // The side is the one that the arrow was last meant to show, not the one that it shows halfway through a turn.
    const std::optional<Way> way = CompassWay(parent->Forward(), sight, turnsRight, seen);
    const Vector3 goal = way ? TipAlong(*way, sight) : parent->Forward();
    turnsRight = ShowsRight(goal, sight);
    // Shown again, it points the way at once, rather than swing round from where it pointed when it hid. A turn moves
    // its tip, and its face is turned to the eye all the way: turned whole, it would pass edge-on and show as a bar.
    const bool isShownAgain = std::exchange(isFresh, false);
    shownTip = isShownAgain ? goal : TipTurnedTowards(shownTip, goal, TurnSpeed * Time::UnscaledDelta());
    GetTransform().SetRotation(TipFacingTheEye(shownTip, sight));
    ShowTheShapeFor(shownTip, sight, isShownAgain);
    KeepItsPictureSmall(*camera);
}

void ArrowModelFacing::KeepItsPictureSmall(const Camera& camera) {
    if (!ownScale) {
        ownScale = GetTransform().LocalScale();
    }
    const std::optional<Rect> picture = PictureOnScreen(GetObject(), camera);
    if (!picture || shownScale <= 0.0f) {
        return;
    }
    // Its picture grows with its scale; at its own scale it would span this much.
    const float span = std::max(picture->width, picture->height) / shownScale;
    const float most = MostPictureShare * static_cast<float>(Screen::Height());
    shownScale = span > most ? most / span : 1.0f;
    GetTransform().SetLocalScale(*ownScale * shownScale);
}

void ArrowModelFacing::ShowTheShapeFor(Vector3 tip, Vector3 sight, bool isShownAgain) {
    const Ref<MeshRenderer> renderer = Find<MeshRenderer>();
    if (!renderer || !TurnLeft || !TurnRight) {
        return;
    }
    if (!straight) {
        straight = renderer->Mesh;
    }
    // Shown again after hiding, it takes the shape of its heading, with no shape of a moment ago to keep.
    showsBack = ShowsAWayBack(tip, sight, BackFrom, showsBack, isShownAgain ? 0.0f : BackMargin);
    const Ref<Mesh> shape = !showsBack ? straight : (ShowsRight(tip, sight) ? TurnRight : TurnLeft);
    if (renderer->Mesh != shape) {
        renderer->Mesh = shape;
    }
}

}  // namespace Game::Quests
