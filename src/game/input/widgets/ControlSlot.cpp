/*
 * Moves a shared control under this slot whenever the slot is enabled, keeping its local pose
 * rather than its place on screen.
 */
#include "game/input/widgets/ControlSlot.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(ControlSlot);

void ControlSlot::Describe(TypeBuilder<ControlSlot>& type) {
    type.Field("Control", &ControlSlot::Control);
}

void ControlSlot::OnEnable() {
    if (Control && Control->Parent() != &GetTransform()) {
        Control->SetParent(GetTransform(), Keep::LocalPose);
    }
}

}  // namespace Game::Inputs
