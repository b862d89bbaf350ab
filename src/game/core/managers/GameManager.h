#pragma once

#include "engine/scene/Component.h"
#include "game/core/keys/ControlsType.h"

namespace Game::Managers {

/// The switches of a scene's game mode, and the switch for diagnostic log lines.
class GameManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameManager>& type);

    /// None in a scene without one.
    static Engine::Ref<GameManager> Instance();

    static inline bool ShowDebugs = false;  ///< components with a debug flag of their own log only when this is set too

    bool IsTransformersGame = false;                 ///< the mode with transforming robots
    Engine::List<ControlsType> TransformationTypes;  ///< the control panels of the transformed shapes

protected:
    void OnCreate() override;

private:
    static inline Engine::Ref<GameManager> instance;
};

}  // namespace Game::Managers
