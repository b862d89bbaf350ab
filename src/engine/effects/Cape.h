#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Swings a chain of bones like cloth: it hangs, streams out with speed and flutters. It sits on the first bone; each
/// bone's first child is the next. The chain hangs along -y behind a parent that faces +z.
///
/// Only angles are simulated, so the cloth cannot stretch, tangle or swing into the body at any speed. While the
/// component is disabled the chain is at rest.
class Cape final : public Component {
public:
    static void Describe(TypeBuilder<Cape>& type);

    float LiftSpeed = 4.2f;      ///< metres a second at which it streams out half way
    float HighestLift = 130.0f;  ///< degrees from hanging
    float WidestSway = 35.0f;    ///< degrees to either side
    float Lag = 0.06f;           ///< seconds by which each bone trails the one before it
    float Flutter = 22.0f;       ///< degrees at the hem, at speed
    float FlutterRate = 3.5f;    ///< waves a second, at speed
    /// While set, as in a glide, the cloth lies along the back, rising from it no more than `StreamlinedLift` and its
    /// flutter. The air that meets a body sinking belly first would stand it up off the shoulders.
    bool Streamlined = false;
    float StreamlinedLift = 12.0f;  ///< degrees from hanging

protected:
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    struct Link {
        Ref<Transform> Bone;
        Vector2 Swing;  ///< degrees backwards and to the right
    };

    void MeasureVelocity(float seconds);
    Vector2 RestingSwing() const;

    List<Link> links;
    Vector3 lastPosition;
    Vector3 velocity;
    float wavePhase = 0.0f;  ///< degrees
};

}  // namespace Engine
