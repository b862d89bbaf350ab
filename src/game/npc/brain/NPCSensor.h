#pragma once

#include "engine/scene/Component.h"

namespace Game::Enemy {
class SmartHumanoidController;
}

namespace Game::Character {

/// A fighter's sight: a trigger that tells his brain who comes and goes.
class NPCSensor final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NPCSensor>& type);

    bool DebugLog = false;
    Engine::Ref<Enemy::SmartHumanoidController> SmartNpcController;

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    bool IsWatching() const;
};

}  // namespace Game::Character
