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

/// Which way, in degrees clockwise from up the picture, a flat arrow that lies on the ground at `onTheGround` and
/// points along `way` shows to an eye at `eye` that looks as `view` turns it: up for a way ahead, to the side for one
/// beside, a little aside of up for one ahead on that side as the ground draws away, leaning toward the middle of the
/// picture off to its side, and down for one back. None where the eye does not look down on the ground there, as from
/// below it or with the point behind the eye.
std::optional<float> HeadingOnTheGround(Engine::Vector3 eye, Engine::Quaternion view, Engine::Vector3 onTheGround,
                                        Engine::Vector3 way);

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
/// camera looks at it, and hides it while the camera is so close that it would fill the view. On the screen it points
/// as a flat arrow on the ground under the place where it is drawn would, along the way on the ground: a goal ahead
/// on the right reads as ahead and a little right, one beside as beside; one behind, as a compass over the hero does,
/// down past him, never straight down onto him. For a way back it can show a turning arrow instead: a straight arrow
/// down past the hero reads as a way down to the ground before him.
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

    /// Of the eye over the ground that it reads the way on, at least, in metres: from a view low over the street, as
    /// while the view looks up, the ground would draw every way off ahead as one across the picture.
    float LeastEyeHeight = 1.5f;

    /// The height of the ground under the hero that its parent hovers over, for this step.
    void StandOver(float groundHeight) { ground = groundHeight; }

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
    Engine::Vector3 shownTip = Engine::Vector3::Forward;  ///< where its tip points now, on its way to the goal
    bool isFresh = true;  ///< it has just come back into the picture, and points the way at once
    std::optional<float> ground;
    Engine::Vector3 drawnPlace;               ///< under its parent, where it was drawn in the frame before
    std::optional<Engine::Vector3> ownScale;  ///< under its parent
    float shownScale = 1.0f;                  ///< of its own scale
};

}  // namespace Game::Quests
