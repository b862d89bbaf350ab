#pragma once

#include "engine/scene/Component.h"

namespace Game::Vehicle {

/// Marks a car as an NPC robot in disguise, and gives it that robot's health, defence and worth.
class CarTransformer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CarTransformer>& type);

    Engine::Ref<Engine::SceneObject> NPCRobotPrefab;

protected:
    void OnStart() override;
};

}  // namespace Game::Vehicle
