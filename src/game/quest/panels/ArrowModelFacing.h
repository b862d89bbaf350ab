#pragma once

#include "engine/scene/Component.h"

namespace Game::Quests {

/// The turn of a flat arrow, whose face is its up and its tip its forward, that points along `pointing` as seen along
/// `sight` (from the eye to the arrow; both of length 1). What lies ahead of the eye or beside it, it points at, its
/// tip leaning up while it points away from the eye, until it stands at a readable angle to the line of sight. What
/// lies behind the view it shows as behind: on the screen its tip points down, back towards the player, and to the side
/// of the target, never straight down onto the hero; for a target about straight behind it keeps to the side that
/// `turnsRight` says it showed. Its face turns about its length to the eye.
Engine::Quaternion ArrowFacingTheEye(Engine::Vector3 pointing, Engine::Vector3 sight, bool turnsRight = true);

/// Shows the model of an arrow that its parent points at something so that it reads as an arrow from wherever the
/// camera looks at it, and hides it while the camera is so close that it would fill the view.
class ArrowModelFacing final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ArrowModelFacing>& type);

    float HideWithin = 2.5f;   ///< metres from the camera
    float TurnSpeed = 360.0f;  ///< degrees a second, so that a change of lean does not jump

protected:
    void OnAfterFrame() override;

private:
    bool turnsRight = true;  ///< the side to which it was last meant to point, for a target about straight behind
};

}  // namespace Game::Quests
