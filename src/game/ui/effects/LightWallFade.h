#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Dims an upright wall of light, a tube of radius 1 from height 0 to 1 in its object's space, as the main camera comes
/// near it, so that the wall never sweeps across the picture as a hard edge while the camera passes through it.
class LightWallFade final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LightWallFade>& type);

    float FadeDistance = 4.0f;   ///< metres from the wall at which the fading begins
    float ClearDistance = 0.5f;  ///< metres from the wall within which it is not drawn at all
    float Brightness = 1.0f;     ///< the share of its colour that it was last drawn with

    /// Metres from a point to the nearest point of the wall.
    float DistanceToWall(Engine::Vector3 point) const;

protected:
    void OnAfterFrame() override;
};

}  // namespace Game
