#pragma once

#include "engine/scene/Component.h"

namespace Game::Quests {

class Qwest;

/// While no quest is under way, an arrow over the hero points at the start of the next job, the one that the objective
/// line names, from anywhere in the city. Once the start is in view its "!" tells the way, and the arrow goes quiet
/// until the start has been out of view for a moment. It hovers and looks as the quest arrow does, which has nothing to
/// point at meanwhile, and hides during a dialog as that does.
class NextJobArrow final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NextJobArrow>& type);

    static constexpr float AmpValue = 0.3f;  ///< metres that it bobs back and forth

    Engine::Vector3 Shift;   ///< from the hero
    float AnimSpeed = 0.4f;  ///< radians of the bobbing a step
    /// Seconds that the start must be out of view before the arrow points again, so that a start glimpsed between
    /// buildings as the hero runs does not set it blinking.
    float ComesBackAfter = 1.0f;
    Engine::Ref<Engine::SceneObject> Model;  ///< what shows; the arrow's tip is its forward

    /// Whether it points at a start now.
    bool IsPointing() const { return isPointing; }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    bool IsStartInView(const Engine::Ref<Qwest>& quest);
    void ShowModel();

    float animValue = 0.0f;
    float outOfViewSeconds = 0.0f;
    bool isPointing = false;
    Engine::Vector3 standingShift;
};

}  // namespace Game::Quests
