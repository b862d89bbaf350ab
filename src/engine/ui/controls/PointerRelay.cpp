/*
 * Turns pointer callbacks into signals without arguments: each handler emits its own signal at
 * once and drops the pointer, so listeners learn that something happened but not where, and no
 * state is kept between calls.
 */
#include "engine/ui/controls/PointerRelay.h"

#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(PointerRelay);

void PointerRelay::Describe(TypeBuilder<PointerRelay>& type) {
    type.Field("Pressed", &PointerRelay::Pressed);
    type.Field("Released", &PointerRelay::Released);
    type.Field("Clicked", &PointerRelay::Clicked);
    type.Field("Left", &PointerRelay::Left);
}

void PointerRelay::OnPointerDown(const Pointer&) {
    Pressed.Emit();
}

void PointerRelay::OnPointerUp(const Pointer&) {
    Released.Emit();
}

void PointerRelay::OnPointerClick(const Pointer&) {
    Clicked.Emit();
}

void PointerRelay::OnPointerExit(const Pointer&) {
    Left.Emit();
}

}  // namespace Engine
