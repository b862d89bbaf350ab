#pragma once

#include "engine/scene/Component.h"

namespace Game::Kit {

/// Gives its object back to one of the engine's spawn pools some time after it was enabled.
class DelayDespawn final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DelayDespawn>& type);

    std::string poolKey;    ///< one of `PoolKeys`
    float duration = 2.0f;  ///< seconds

protected:
    void OnEnable() override { StartRoutine(DespawnLater()); }

private:
    Engine::Routine DespawnLater();
};

}  // namespace Game::Kit
