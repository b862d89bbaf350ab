#pragma once

#include "engine/scene/Component.h"

namespace Game::Quests {

/// An arrow in the world that stays with the hero and points at the marked quest's target, wherever the camera looks.
/// Without a target it hides its model and waits for the next one. It hides during a dialog too: the dialog's box
/// stands just over the hero's head, where the arrow hovers, and the lines tell where to go.
class DirectionArrow final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DirectionArrow>& type);

    static constexpr float AmpValue = 0.3f;  ///< metres that it bobs back and forth

    Engine::Vector3 Shift;                   ///< from the hero
    float AnimSpeed = 0.4f;                  ///< radians of the bobbing a step
    Engine::Ref<Engine::SceneObject> Model;  ///< what shows; the arrow's tip is its forward
    void RefreshShift(Engine::Vector3 offset) { currShift = Shift + offset; }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void ShowModel();

    float animValue = 0.0f;
    bool hasTarget = false;
    Engine::Vector3 currShift;
};

}  // namespace Game::Quests
