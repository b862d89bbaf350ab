#pragma once

#include "game/input/InputFilter.h"
#include "game/ui/cutscenes/Cutscene.h"

namespace Game::Character {

class Player;

/// The step of a cutscene that takes the hero out of the player's hands and walks him to a point. It waits for him to
/// leave his vehicle first.
class CutscenePlayerMoveToPoint final : public GlobalComponent::Cutscene {
public:
    static void Describe(Engine::TypeBuilder<CutscenePlayerMoveToPoint>& type);

    float MoveSpeed = 1.0f;  ///< as a share of the stick
    Engine::Ref<Engine::Transform> StartPosition;
    Engine::Ref<Engine::Transform> EndPosition;
    float DistanceToPoint = 0.5f;  ///< metres at which he has arrived

    void StartScene() override;
    void EndScene(bool isCheck) override;

protected:
    void OnPhysicsStep() override;

private:
    Engine::Routine Walk();

    Engine::Ref<Player> walker;  ///< none until the walk has begun
    Inputs::InputFilter velocityFilter{10, 1.0f};
};

}  // namespace Game::Character
