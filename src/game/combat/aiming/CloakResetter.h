#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Cape;
}

namespace Game::Weapons {

/// Keeps a cape at rest for the first frames after its wearer appears, so that a jump in place does not whip it.
class CloakResetter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CloakResetter>& type);

    Engine::Ref<Engine::Cape> Cloth;  ///< when unset, the one beside it
    int Frames = 1;
    bool DebugLog = false;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    int framesToWait = 0;
};

}  // namespace Game::Weapons
