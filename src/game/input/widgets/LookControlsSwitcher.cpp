/*
 * Swaps the look pad for the aim pad while a finger holds this button, and keeps a list of virtual
 * buttons pressed for as long. The press is passed on to the aim pad, which then follows the same
 * finger. Lifting that finger, pausing and disabling all end in LetGo, which undoes the swap.
 */
#include "game/input/widgets/LookControlsSwitcher.h"

#include "engine/base/TypeName.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/controls/ButtonHandler.h"
#include "game/input/widgets/JoyPad.h"
#include "game/input/widgets/TouchPad.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(LookControlsSwitcher);

void LookControlsSwitcher::Describe(TypeBuilder<LookControlsSwitcher>& type) {
    type.Field("TouchPad", &LookControlsSwitcher::TouchPad);
    type.Field("JoyPad", &LookControlsSwitcher::JoyPad);
    type.Field("ButtonHandler", &LookControlsSwitcher::ButtonHandler);
    type.Field("InputButtons", &LookControlsSwitcher::InputButtons);
}

void LookControlsSwitcher::OnCreate() {
    const auto require = [this]<class Part>(Ref<Part>& part, Ref<Part> nearby) {
        // A part that is already set wins over the one found nearby.
        part = part ? part : nearby;
        if (!part) {
            Log::Error("Can't find {}", ShortTypeName(typeid(Part)));
            SetEnabled(false);
        }
    };
    require(TouchPad, GetTransform().Parent()->FindInChildren<Inputs::TouchPad>());
    require(JoyPad, Find<Inputs::JoyPad>());
    require(ButtonHandler, Find<Engine::ButtonHandler>());
}

void LookControlsSwitcher::OnPointerDown(const Pointer& pressing) {
    pointer = pressing;
    TouchPad->SetEnabled(false);
    // The aim pad is enabled before it is handed the press.
    JoyPad->SetEnabled(true);
    JoyPad->OnPointerDown(pressing);
    for (const std::string& name : InputButtons) {
        ButtonHandler->Press(name);
    }
}

void LookControlsSwitcher::OnPointerUp(const Pointer& lifted) {
    if (pointer == &lifted) {
        LetGo();
    }
}

void LookControlsSwitcher::OnPause(bool isPaused) {
    if (isPaused) {
        LetGo();
    }
}

void LookControlsSwitcher::LetGo() {
    // Clearing the pointer first makes a repeated call harmless: the buttons are released and the
    // pads swapped back once per hold.
    if (!std::exchange(pointer, nullptr)) {
        return;
    }
    JoyPad->SetEnabled(false);
    TouchPad->SetEnabled(true);
    for (const std::string& name : InputButtons) {
        ButtonHandler->Release(name);
    }
}

}  // namespace Game::Inputs
