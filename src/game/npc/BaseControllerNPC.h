#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AnimatorGraph;
}

namespace Game::Enemy {

class BaseNPC;

/// The base of the pooled behaviours, of which a person has one at a time.
class BaseControllerNPC : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BaseControllerNPC>& type);

    Engine::Ref<Engine::AnimatorGraph> AnimatorWithController;  ///< played by the person; none keeps his graph

    bool IsInited() const { return isInited; }

    virtual void Init(Engine::Ref<BaseNPC> npc);
    virtual void DeInit();

protected:
    Engine::Ref<BaseNPC> CurrentControlledNpc;

private:
    bool isInited = false;
};

}  // namespace Game::Enemy
