#pragma once

#include <optional>

#include "engine/base/List.h"
#include "engine/math/Geometry.h"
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
/// camera looks at it, and hides it while the camera is so close that it would fill the view. For a way back it can
/// show a turning arrow instead: a straight arrow down past the hero reads as a way down to the ground before him.
/// Where its picture would lie on the crosshair or a button, as a U-turn does beside the hero's head while the camera
/// looks over his shoulder to aim, it steps aside in the picture, the shortest way off them, and back once clear.
class ArrowModelFacing final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ArrowModelFacing>& type);

    float HideWithin = 2.5f;   ///< metres from the camera
    float TurnSpeed = 360.0f;  ///< degrees a second, so that a change of lean does not jump
    float BackFrom = 112.5f;   ///< degrees round from up the screen from which a way shows as one back
    /// Degrees past `BackFrom`, either way, by which the heading must go before the shape changes, so that a view held
    /// about that heading does not flick between the two.
    float BackMargin = 6.0f;
    /// The turning arrows, their heads along the tip, whose loops stand on the screen's side from which the hero turns
    /// round: for a way back on the left, the loop is on the right. None keeps the straight arrow.
    Engine::Ref<Engine::Mesh> TurnLeft;
    Engine::Ref<Engine::Mesh> TurnRight;
    /// What its picture keeps clear of: the text of their labels and the rectangles of their other pictures.
    Engine::List<Engine::Ref<Engine::SceneObject>> KeepClearOf;
    float Gap = 0.02f;        ///< of the screen's height, between its picture and what it keeps clear of
    float StepAside = 10.0f;  ///< a second: the rate at which it eases into the place aside and back

protected:
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    void ShowTheShapeFor(Engine::Vector3 tip, Engine::Vector3 sight, bool isShownAgain);
    /// Pixels on the screen that its picture covers where it hovers, none when it is not before the camera.
    std::optional<Engine::Rect> PictureOnScreen(const Engine::Camera& camera) const;
    /// Moves it aside in the picture from where it hovers, as far as it must to be clear, eased unless `isShownAgain`.
    void KeepClear(const Engine::Camera& camera, bool isShownAgain);

    Engine::Ref<Engine::Mesh> straight;  ///< the model's own
    bool turnsRight = true;  ///< the side to which it was last meant to point, for a target about straight behind
    bool showsBack = false;  ///< it shows the turning arrow
    Engine::Vector3 shownTip = Engine::Vector3::Forward;  ///< where its tip points now, on its way to the goal
    bool isFresh = true;  ///< it has just come back into the picture, and points the way at once
    Engine::Vector3 hoverPlace;               ///< its own place under its parent, where it hovers
    bool isHoverPlaceKnown = false;
    Engine::Vector2 aside = Engine::Vector2::Zero;  ///< pixels in the picture by which it stands aside now
};

}  // namespace Game::Quests
