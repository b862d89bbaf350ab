#pragma once

#include "engine/scene/Component.h"

namespace Game::Quests {

class Qwest;
class Target;

/// The trigger that starts an offered quest when the hero walks into it.
class QwestStart final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QwestStart>& type);

    Engine::Ref<Quests::Target> target;  ///< points the start out while no quest runs
    Engine::Ref<Quests::Qwest> Qwest;

protected:
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Routine KeepIndicator();
};

}  // namespace Game::Quests
