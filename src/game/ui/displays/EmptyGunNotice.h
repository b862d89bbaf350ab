#pragma once

#include "engine/scene/Component.h"

namespace Game::UI {

/// Tells the player that the gun in the hero's hand has not one round left, in its magazine or in reserve, since
/// guns and their rounds are bought apart.
class EmptyGunNotice final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EmptyGunNotice>& type);

    Engine::Ref<Engine::SceneObject> Notice;

    bool IsGunEmpty() const;

protected:
    void OnFrame() override;
};

}  // namespace Game::UI
