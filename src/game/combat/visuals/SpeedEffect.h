#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Game::Effects {

/// Streaks round the edge of the view while the hero is fast. It hangs on the game's camera.
class SpeedEffect final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SpeedEffect>& type);

    Engine::Ref<Engine::Camera> m_SpeedEffectCamera;  ///< enabled with the lines; none when the game's camera sees them
    Engine::Ref<Engine::SceneObject> m_RootLines;
    Engine::List<Engine::Ref<Engine::Transform>> lines;

    float velocityForEnableEffect = 0.0f;  ///< metres a second
    float velocityForMaxEffect = 0.0f;
    float minZPos = 0.0f;        ///< the root's depth at the first of those speeds
    float maxZPos = 0.0f;        ///< and at the second
    float deltaRot = 0.0f;       ///< degrees by which the root flickers either way
    float lineLocalZPos = 0.0f;  ///< a line's depth in the root
    float deltaZ = 0.0f;         ///< metres by which that flickers either way

protected:
    void OnFrame() override;

private:
    void Flicker(float strength);
};

}  // namespace Game::Effects
