#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Keeps a beacon's look at its own height when its object is scaled up to widen its trigger: the circle on the ground
/// spreads with the trigger, while its wall of light stays as high and the sign hovers as high and as large as on a
/// beacon of radius 1. Scaled whole, a wide beacon would stand as a tower of light that tints all behind it.
class BeaconSpread final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BeaconSpread>& type);

    Engine::Ref<Engine::Transform> Circle;  ///< the ring and its wall of light, which spread with the object's scale
    Engine::Ref<Engine::Transform> Hover;   ///< what hovers over the circle, which keeps its size in metres
    /// Metres; above 0 the circle is drawn this wide whatever the object's scale, for a trigger whose reach is not
    /// its own size. Round a quest's start it is where the hero stands as the start opens.
    float CircleRadius = 0.0f;

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    float circleHeight = 1.0f;   ///< the circle's own height scale, as its template sets it
    float circleWidth = 1.0f;    ///< the circle's own width scale, as its template sets it
    float appliedScale = 1.0f;   ///< the object's scale that the circle and the hover were last fitted to
    float appliedRadius = 0.0f;  ///< and the circle's radius
};

}  // namespace Game
