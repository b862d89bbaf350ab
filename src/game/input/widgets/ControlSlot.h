#pragma once

#include "engine/scene/Component.h"

namespace Game::Inputs {

/// Takes in a control that several panels share, whenever it is shown. The control is then seen only while both its
/// owner and the panel want it to be, as the button for getting out of a vehicle is.
class ControlSlot final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ControlSlot>& type);

    Engine::Ref<Engine::Transform> Control;  ///< none leaves the slot empty

protected:
    void OnEnable() override;
};

}  // namespace Game::Inputs
