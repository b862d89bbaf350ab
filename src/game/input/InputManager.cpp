/*
 * Keeps the table of input slots and has one preset fill it at each `GameUpdate`. `OnCreate`
 * numbers the slots, collects the presets on the object and picks the first one. From then on each
 * update clears the slots if the current preset asks for it, follows a changed `InputPreset`
 * field, and lets the preset write. Readers get their default for a slot that was not written
 * since the last clearing.
 */
#include "game/input/InputManager.h"

#include "engine/scene/Essentials.h"
#include "game/camera/CameraInstance.h"
#include "game/camera/CameraOrder.h"
#include "game/input/presets/GameInput.h"
#include "game/input/presets/InputWrapper.h"
#include "game/input/touch/MobileControls.h"

using namespace Engine;

namespace Game::Inputs {

namespace {

bool BelongsTo(InputType type, InputGroup group) {
    // The ranges rest on the declaration order of `InputType`, so a new value must go inside the
    // right range. `Jump` lies between `Fire` and `Action` and so belongs to `Character`;
    // `InputLast` lies past both and matches only `All`. `None` matches nothing.
    return group == InputGroup::All || (group == InputGroup::CameraMove && type <= InputType::Aim) ||
           (group == InputGroup::Character && type >= InputType::Fire && type <= InputType::Action);
}

}  // namespace

REGISTER_CLASS(InputManager);

void InputManager::Describe(TypeBuilder<InputManager>& type) {
    type.Priority(Cameras::Order::Services);
    type.Field("InputPreset", &InputManager::InputPreset);
    type.Field("FilterInput", &InputManager::FilterInput);
    type.Field("MobileInput", &InputManager::MobileInput);
    type.State("IsValid", &InputManager::IsValid);
    type.Property("Move", [](const InputManager& self) { return self.GetInput(InputType::Move, Vector2::Zero); });
    type.Property("Rotate", [](const InputManager& self) { return self.GetInput(InputType::Rotate, Vector2::Zero); });
    type.Property("Aim", [](const InputManager& self) { return self.GetInput(InputType::Aim, false); });
    type.Property("Fire", [](const InputManager& self) { return self.GetInput(InputType::Fire, false); });
    type.Method("EnableInputGroup", &InputManager::EnableInputGroup);
}

Ref<InputManager> InputManager::Instance() {
    if (!instance) {
        instance = Cameras::CameraInstance::CreateInstance<InputManager>("CameraInput");
    }
    return instance;
}

void InputManager::OnCreate() {
    instance = this;
    for (std::size_t index = 0; index < inputs.size(); ++index) {
        // Slots are built with the type `Pan`, so without this every one of them would count as
        // `CameraMove` in `EnableInputGroup`.
        inputs[index].Type = static_cast<InputType>(index);
    }
    GameInputs = FindAll<GameInput>();
    SetInputPreset(InputPreset);
    // Slots start disabled, so presets could write none of them without this.
    EnableInputGroup(InputGroup::All, true);
}

void InputManager::OnStart() {
    if (MobileInput) {
        const Ref<MobileControls> touchKit = MobileControls::Instance();
        touchKit->GetObject().SetActive(true);
        touchKit->SetEnabled(true);
    }
}

void InputManager::GameUpdate() {
    InputWrapper::Mobile = MobileInput;
    IsValid = true;
    // The clearing comes before the preset writes, or it would wipe this frame's input. A preset
    // that does not ask for it keeps its older slots valid.
    if (currInput && currInput->ResetInputArray) {
        ResetInputArray();
    }
    // Catches a direct write to the public `InputPreset` field. If no preset of that kind is
    // found, the current one goes on working and the search is repeated at the next update.
    if (!currInput || currInput->PresetType() != InputPreset) {
        SetInputPreset(InputPreset);
    }
    if (currInput) {
        currInput->UpdateInput(inputs);
    }
}

void InputManager::SetInputPreset(Inputs::InputPreset preset) {
    if (const auto* found =
            GameInputs.FindIf([&](const Ref<GameInput>& input) { return input->PresetType() == preset; })) {
        currInput = *found;
        // Set together with `currInput`, so that the next update sees no difference and keeps this
        // preset.
        InputPreset = preset;
    }
}

void InputManager::EnableInputGroup(InputGroup group, bool status) {
    for (InputSlot& slot : inputs) {
        if (BelongsTo(slot.Type, group)) {
            slot.Enabled = status;
        }
    }
}

void InputManager::ResetInputArray() {
    for (InputSlot& slot : inputs) {
        // Only the flag is cleared; the old value stays in the slot, and so does its `Enabled`
        // setting.
        slot.Valid = false;
    }
}

}  // namespace Game::Inputs
