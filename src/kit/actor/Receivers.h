#pragma once

#include "engine/scene/SceneObject.h"

namespace Pellum::Framework {

/// The components of one object that implement a contract, in their order on it.
template <class Contract>
using Receivers = Engine::List<Engine::Ref<Contract>>;

template <class Contract, class Method, class... Arguments>
void Forward(const Receivers<Contract>& receivers, Method method, Arguments&&... arguments) {
    for (const Engine::Ref<Contract>& receiver : receivers) {
        if (receiver) {
            std::invoke(method, *receiver, arguments...);
        }
    }
}

/// The object's first component for a contract, or else a newly added twin.
template <class Contract, class Twin>
Engine::Ref<Contract> FindOrTwin(Engine::SceneObject& object) {
    const Engine::Ref<Contract> found = object.Find<Contract>();
    return found ? found : Engine::Ref<Contract>(object.Add<Twin>());
}

}  // namespace Pellum::Framework
