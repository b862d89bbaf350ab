#pragma once

#include "engine/scene/Component.h"

namespace Game::Traffic {

/// A trigger. While the hero is in one, robot cars come without a pause.
class FastSpawnArea final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FastSpawnArea>& type);

    static constexpr float dt = 1.0f;  ///< seconds for which he still counts as inside

    bool DebugLog = false;

    static bool PlayerInArea();

protected:
    void OnTriggerStay(Engine::Collider& other) override;

private:
    static inline float lastTimeTriggerStay = 0.0f;
};

}  // namespace Game::Traffic
