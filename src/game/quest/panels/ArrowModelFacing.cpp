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
/// to straight down than `MostBackDegrees`, which would point at the hero's head rather than past it. About straight
/// behind it keeps to the side that `turnsRight` says it showed, rather than flicking from one to the other as the hero
/// runs away from his goal. Leaning into the picture, or out of it, gives it depth: the tip of a way ahead goes away
/// from the eye, that of a way back comes towards it. None when the eye looks straight up or down, or the target lies
/// straight above or below, with no way on the ground to show.
std::optional<Way> CompassWay(Vector3 pointing, Vector3 sight, bool turnsRight) {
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

float HeadingInThePicture(Vector2 drawnAt, Vector2 targetAt, Vector2 picture) {
    // Of the picture's height: how far up a way ahead counts beside one across, and how near the middle column of the
    // picture, the way the view looks, a target leans the way up it, as much as half as far again as the picture is
    // high at the middle itself. A target drawn under the arrow is pointed at past the hero, never straight down onto
    // him.
    constexpr float AheadShare = 0.08f;
    constexpr float MiddleShare = 0.2f;
    constexpr float MiddleAheadShare = 1.5f;
    constexpr float MostDownDegrees = 150.0f;
    const Vector2 toTarget = targetAt - drawnAt;
    const float offTheMiddle = std::min(std::abs(targetAt.x - picture.x / 2.0f) / (MiddleShare * picture.y), 1.0f);
    const float ahead = (AheadShare + MiddleAheadShare * (1.0f - offTheMiddle)) * picture.y;
    const float heading = std::atan2(toTarget.x, toTarget.y + ahead) * Math::RadiansToDegrees;
    return std::clamp(heading, -MostDownDegrees, MostDownDegrees);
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
    // The side is the one that the arrow was last meant to show, not the one that it shows halfway through a turn.
    std::optional<Way> way = CompassWay(parent->Forward(), sight, turnsRight);
    // A goal that lies ahead of the arrow, on either side, lies before the eye too: the arrow points where the picture
    // shows it, or would show it were it wider, from where the arrow itself was drawn, having stepped aside.
    constexpr float MostBesideDegrees = 90.0f;
    isPointingInThePicture = false;
    if (way && aimedAt && std::abs(way->Bearing) <= MostBesideDegrees) {
        const Vector3 target = camera->WorldToScreenPoint(*aimedAt);
        if (target.z > camera->NearClip) {
            const Vector2 drawnAt = camera->WorldToScreenPoint(parent->TransformPoint(drawnPlace)).XY();
            way->Heading = HeadingInThePicture(drawnAt, target.XY(), Screen::Size());
            isPointingInThePicture = true;
        }
    }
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
    // Shown again after hiding, it takes the shape of its heading, with no shape of a moment ago to keep. A goal ahead,
    // drawn below it as the view looks up, is no way back.
    showsBack =
        !isPointingInThePicture && ShowsAWayBack(tip, sight, BackFrom, showsBack, isShownAgain ? 0.0f : BackMargin);
    const Ref<Mesh> shape = !showsBack ? straight : (ShowsRight(tip, sight) ? TurnRight : TurnLeft);
    if (renderer->Mesh != shape) {
        renderer->Mesh = shape;
    }
}

}  // namespace Game::Quests
