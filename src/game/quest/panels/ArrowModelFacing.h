#pragma once

#include "engine/scene/Component.h"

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

/// Shows the model of an arrow that its parent points at something so that it reads as an arrow from wherever the
/// camera looks at it, and hides it while the camera is so close that it would fill the view.
class ArrowModelFacing final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ArrowModelFacing>& type);

    float HideWithin = 2.5f;   ///< metres from the camera
    float TurnSpeed = 360.0f;  ///< degrees a second, so that a change of lean does not jump

protected:
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    bool turnsRight = true;  ///< the side to which it was last meant to point, for a target about straight behind
    Engine::Vector3 shownTip = Engine::Vector3::Forward;  ///< where its tip points now, on its way to the goal
    bool isFresh = true;  ///< it has just come back into the picture, and points the way at once
};

}  // namespace Game::Quests
