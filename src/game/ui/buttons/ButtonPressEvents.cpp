/*
 * Registers the press and release components and describes their signals by name; the emitting
 * itself is inline in the classes.
 */
#include "game/ui/buttons/ButtonPressEvents.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

void ButtonOnDown::Describe(TypeBuilder<ButtonOnDown>& type) {
    type.Field("OnDownEvents", &ButtonOnDown::OnDownEvents);
}
REGISTER_CLASS(ButtonOnDown);

void ButtonOnUp::Describe(TypeBuilder<ButtonOnUp>& type) {
    type.Field("OnUpEvents", &ButtonOnUp::OnUpEvents);
}
REGISTER_CLASS(ButtonOnUp);

}  // namespace Game
