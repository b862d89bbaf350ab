#pragma once

#include "engine/math/Color.h"
#include "game/ui/cutscenes/Cutscene.h"

namespace Engine {
class Picture;
}

namespace Game {

/// A cutscene's step that fades the screen from one colour to another, faster and faster.
class AnimatePanel final : public GlobalComponent::Cutscene {
public:
    static void Describe(Engine::TypeBuilder<AnimatePanel>& type);

    Engine::Color StartColor = Engine::Color::Clear;
    Engine::Color EndColor = Engine::Color::Black;
    float TimeOut = 0.0f;  ///< seconds that the step lasts
    float Speed = 1.0f;

    void StartScene() override;

    /// Leaves the screen clear.
    void EndScene(bool isCheck) override;

protected:
    void OnFrame() override;

private:
    Engine::Color CurrentColor;
    float timer = 0.0f;
    Engine::Ref<Engine::Picture> img;
};

}  // namespace Game
