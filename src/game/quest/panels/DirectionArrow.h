#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/quest/panels/StreetWay.h"

namespace Game::Quests {

/// An arrow in the world that stays with the hero and points at the marked quest's target, wherever the camera looks.
/// On the way back to a fight far off, which has no target of its own, it points along the streets, as the arrow to the
/// next job does. Without a target it hides its model and waits for the next one. It hides during a dialog too: the
/// dialog's box stands just over the hero's head, where the arrow hovers, and the lines tell where to go.
class DirectionArrow final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DirectionArrow>& type);

    static constexpr float AmpValue = 0.3f;  ///< metres that it bobs back and forth

    Engine::Vector3 Shift;                   ///< from the hero
    float AnimSpeed = 0.4f;                  ///< radians of the bobbing a step
    Engine::Ref<Engine::SceneObject> Model;  ///< what shows; the arrow's tip is its forward
    void RefreshShift(Engine::Vector3 offset) { currShift = Shift + offset; }
    /// Where it sends the hero: the marked quest's target, or the next corner of the way back to its fight; none with
    /// nothing to point at.
    std::optional<Engine::Vector3> AimsAt() const { return aim; }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void ShowModel();

    float animValue = 0.0f;
    bool hasTarget = false;
    Engine::Vector3 currShift;
    std::optional<Engine::Vector3> aim;
    StreetWay wayBack;
};

}  // namespace Game::Quests
