#pragma once

#include "engine/scene/Component.h"

namespace Game::Quests {

/// An arrow in the world that stays with the hero and points at the marked quest's target, wherever the camera looks.
/// Without a target it hides its model and waits for the next one. It hides during a dialog too: the dialog's box
/// stands just over the hero's head, where the arrow hovers, and the lines tell where to go. While the target's marker
/// stands on the screen, the marker shows the way and the arrow gives way to it: over the hero it would stand where a
/// marker far ahead floats, and as a compass it cannot point along the picture's perspective at a marker to one side.
class DirectionArrow final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DirectionArrow>& type);

    static constexpr float AmpValue = 0.3f;  ///< metres that it bobs back and forth

    Engine::Vector3 Shift;                   ///< from the hero
    float AnimSpeed = 0.4f;                  ///< radians of the bobbing a step
    Engine::Ref<Engine::SceneObject> Model;  ///< what shows; the arrow's tip is its forward
    /// Seconds that the marker must be off the screen before the arrow shows again, so that a marker at the screen's
    /// edge does not set it blinking.
    float ComesBackAfter = 0.5f;

    /// Whether it hides because the target's marker shows the way.
    bool IsGivingWay() const { return isGivingWay; }

    void RefreshShift(Engine::Vector3 offset) { currShift = Shift + offset; }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void ShowModel();

    void GiveWayToTheMarker(bool hasTarget);

    float animValue = 0.0f;
    bool hasTarget = false;
    bool isGivingWay = false;
    float markerOffScreenSeconds = 0.0f;
    Engine::Vector3 currShift;
};

}  // namespace Game::Quests
