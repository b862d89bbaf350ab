#pragma once

#include "engine/scene/Component.h"

namespace Game::UI {

/// Shows its notice exactly while the situation that a kind of notice names holds, checked every frame.
class SituationNotice : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SituationNotice>& type);

    Engine::Ref<Engine::SceneObject> Notice;

    virtual bool Holds() const = 0;

protected:
    void OnFrame() override;
};

}  // namespace Game::UI
