#pragma once

#include "game/camera/utilities/CameraMath.h"

namespace Game::Cameras {

class Config;

/// Brings the mouse's own axes down to the units of the look pads.
constexpr float MouseLookScale = 0.01f;

/// Turned by a look input, at the store's "RotationSpeedX" and "RotationSpeedY" radians to the unit.
CameraMath::Heading Turned(CameraMath::Heading heading, Engine::Vector2 look, const Config& config);
/// Between the store's "RotationYMin" and "RotationYMax", which are degrees and positive downwards.
CameraMath::Heading WithinPitchLimits(CameraMath::Heading heading, const Config& config);

}  // namespace Game::Cameras
