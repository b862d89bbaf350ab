#pragma once

#include "engine/scene/Component.h"

namespace Game::Shop {

/// Shows the rigid meshes of a template without bringing it to life: a car that does not drive.
class Replica final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Replica>& type);

    Engine::Ref<Engine::SceneObject> Original;

protected:
    void OnCreate() override;
};

}  // namespace Game::Shop
