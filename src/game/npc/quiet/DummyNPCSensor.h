#pragma once

#include "engine/scene/Component.h"

namespace Game::Enemy {

/// A trigger in front of a walker, which holds him up while anything is in it and for a second after.
class DummyNPCSensor final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DummyNPCSensor>& type);

    bool CanMove() const { return counter <= 0.0f; }

protected:
    void OnFrame() override;
    void OnTriggerStay(Engine::Collider& other) override;

private:
    float counter = 0.0f;
};

}  // namespace Game::Enemy
