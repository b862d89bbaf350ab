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

/// Shows the model of an arrow that its parent points at something so that it reads as an arrow from wherever the
/// camera looks at it, and hides it while the camera is so close that it would fill the view.
class ArrowModelFacing final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ArrowModelFacing>& type);

    float HideWithin = 2.5f;   ///< metres from the camera
    float TurnSpeed = 360.0f;  ///< degrees a second, so that a change of lean does not jump

protected:
    void OnEnable() override { isShownAgain = true; }
    void OnAfterFrame() override;

private:
    bool isShownAgain = true;  ///< it turns at once to its way then, rather than from where it pointed when it hid
    bool turnsRight = true;    ///< the side to which it was last meant to point, for a target about straight behind
};

}  // namespace Game::Quests
