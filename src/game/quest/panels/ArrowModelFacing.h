#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Mesh;
}  // namespace Engine

namespace Game::Quests {

/// The turn of a flat arrow, whose face is its up and its tip its forward, that points along `pointing` as seen along
/// `sight` (from the eye to the arrow; both of length 1). On the screen it points the way that the target lies on the
/// ground from the view, as a compass over the hero does: up for a target ahead, to the side for one beside, and down
/// past the hero, to the target's side, for one behind, never straight down onto him; for a target about straight
/// behind it keeps to the side that `turnsRight` says it showed. Its tip leans into the picture for a way ahead and out
/// of it for a way back, and its face is turned to the eye. Seen from straight
/// above, or pointing straight up or down, it lies along `pointing`.
Engine::Quaternion ArrowFacingTheEye(Engine::Vector3 pointing, Engine::Vector3 sight, bool turnsRight = true);

/// Which way, in degrees clockwise from up the picture, an arrow drawn at one point of a picture of that size (pixels,
/// y up) shows a target in front of the eye that the picture draws at another: at the target, as the picture shows it,
/// away from the middle of the picture; more and more up it, the way ahead, as the target comes to the middle, where
/// the view looks, however far aside the arrow stands; and down past the hero below it for one drawn under it, never
/// straight down onto him.
float HeadingInThePicture(Engine::Vector2 drawnAt, Engine::Vector2 targetAt, Engine::Vector2 picture);

/// The turn of that arrow with its tip along `tip`, its face turned to the eye.
Engine::Quaternion TipFacingTheEye(Engine::Vector3 tip, Engine::Vector3 sight);

/// A step of the arrow's tip from where it shows towards where it should, by up to `degrees`.
Engine::Vector3 TipTurnedTowards(Engine::Vector3 shown, Engine::Vector3 goal, float degrees);

/// Whether a tip so turned shows on the screen as a way back rather than ahead or beside: further round from up the
/// screen than `backFromDegrees`. Given what it `showedBack`, the heading must pass that one by `marginDegrees` to
/// change the answer.
bool ShowsAWayBack(Engine::Vector3 tip, Engine::Vector3 sight, float backFromDegrees, bool showedBack = false,
                   float marginDegrees = 0.0f);

/// Shows the model of an arrow that its parent points at something so that it reads as an arrow from wherever the
/// camera looks at it, and hides it while the camera is so close that it would fill the view. Where the picture shows
/// the point that it is aimed at, or would show it were the view wider, it points there as it is drawn, from where it
/// is drawn; for a point behind the view, as a compass over the hero does. For a way back it can show a turning arrow
/// instead: a straight arrow down past the hero reads as a way down to the ground before him.
class ArrowModelFacing final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ArrowModelFacing>& type);

    float HideWithin = 2.5f;   ///< metres from the camera
    float TurnSpeed = 360.0f;  ///< degrees a second, so that a change of lean does not jump
    float BackFrom = 112.5f;   ///< degrees round from up the screen from which a way shows as one back
    /// Degrees past `BackFrom`, either way, by which the heading must go before the shape changes, so that a view held
    /// about that heading does not flick between the two.
    float BackMargin = 6.0f;
    /// Of the screen's height, the most that its picture spans either way: a zoomed view to aim, or its turning shape,
    /// would draw it over half the HUD.
    float MostPictureShare = 0.2f;
    /// The turning arrows, their heads along the tip, whose loops stand on the screen's side from which the hero turns
    /// round: for a way back on the left, the loop is on the right. None keeps the straight arrow.
    Engine::Ref<Engine::Mesh> TurnLeft;
    Engine::Ref<Engine::Mesh> TurnRight;

    /// The point that its parent points it at, for this step.
    void Aim(Engine::Vector3 point) { aimedAt = point; }

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    void ShowTheShapeFor(Engine::Vector3 tip, Engine::Vector3 sight, bool isShownAgain);
    void KeepItsPictureSmall(const Engine::Camera& camera);

    Engine::Ref<Engine::Mesh> straight;  ///< the model's own
    bool turnsRight = true;  ///< the side to which it was last meant to point, for a target about straight behind
    bool showsBack = false;  ///< it shows the turning arrow
    bool isPointingInThePicture = false;                  ///< at a goal before the eye, where the picture shows it
    Engine::Vector3 shownTip = Engine::Vector3::Forward;  ///< where its tip points now, on its way to the goal
    bool isFresh = true;  ///< it has just come back into the picture, and points the way at once
    std::optional<Engine::Vector3> aimedAt;
    Engine::Vector3 drawnPlace;               ///< under its parent, where it was drawn in the frame before
    std::optional<Engine::Vector3> ownScale;  ///< under its parent
    float shownScale = 1.0f;                  ///< of its own scale
};

}  // namespace Game::Quests
