/*
 * Keeps a two-state switch and the objects that mirror it in step: clicks and code go through
 * SetOn, which announces real changes only, while enabling reapplies the stored state without a
 * signal.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(Toggle);

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Inherits<Control>();
    type.Field("IsOn", &Toggle::isOn);
    type.Field("WhenOn", &Toggle::WhenOn);
    type.Field("WhenOff", &Toggle::WhenOff);
    type.Field("IsExclusive", &Toggle::IsExclusive);
    type.Field("Changed", &Toggle::Changed);
    type.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    if (value == isOn) {
        return;
    }
    SetOnSilently(value);
    if (value && IsExclusive) {
        // This toggle is already on when the siblings send their signals, and its own signal comes
        // last.
        TurnSiblingsOff();
    }
    Changed.Emit(value);
}

void Toggle::SetOnSilently(bool value) {
    isOn = value;
    if (WhenOn) {
        WhenOn->SetActive(isOn);
    }
    if (WhenOff) {
        WhenOff->SetActive(!isOn);
    }
}

void Toggle::OnPointerClick(const Pointer&) {
    if (IsUsable()) {
        // An exclusive toggle that is on asks for on again, which SetOn ignores.
        SetOn(IsExclusive || !isOn);
    }
}

void Toggle::OnEnable() {
    SetOnSilently(isOn);
}

void Toggle::TurnSiblingsOff() {
    for (const Ref<Transform>& sibling : GetTransform().Parent()->Children()) {
        const Ref<Toggle> other = sibling->Find<Toggle>();
        if (other && other != this && other->IsExclusive) {
            other->SetOn(false);
        }
    }
}

}  // namespace Engine
