#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// The base of a manager that keeps objects of its own under one parent.
class BaseManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BaseManager>& type);

    Engine::Ref<Engine::Transform> Group;  ///< the parent of those objects; by default the manager itself

protected:
    void OnCreate() override;

    /// Takes stock of the objects that the scene has put there already.
    virtual void GetAllChilds() {}
};

}  // namespace Game
