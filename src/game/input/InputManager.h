#pragma once

#include "engine/scene/Component.h"
#include "game/input/InputSlot.h"

namespace Game::Inputs {

class GameInput;

/// The input hub: once a frame, one of the presets on its object turns the controls into typed slots.
///
///     const Vector2 move = InputManager::Instance()->GetInput(InputType::Move, Vector2::Zero);
///     const bool jumps = InputManager::Instance()->GetInput(InputType::Jump, false);
class InputManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InputManager>& type);

    /// Makes a hub without presets, under the camera rig, when there is none.
    static Engine::Ref<InputManager> Instance();

    static constexpr float DoubleClickTimeout = 0.25f;  ///< seconds

    Inputs::InputPreset InputPreset = Inputs::InputPreset::ThirdPerson;  ///< a change holds from the next update
    bool FilterInput = true;  ///< whether presets that follow the pointer smooth it
    bool MobileInput = true;  ///< whether the kit's presets read the touch kit instead of keys and mouse
    bool IsValid = false;     ///< it has been updated at least once

    /// For the camera manager, once a frame.
    void GameUpdate();

    const InputSlot& GetInput(InputType type) const { return inputs.at(static_cast<std::size_t>(type)); }
    /// The slot's value if it is valid. Asking for another kind than it carries throws.
    template <class T>
    T GetInput(InputType type, T defaultValue) const {
        const InputSlot& slot = GetInput(type);
        return slot.Valid ? std::get<T>(slot.Value) : defaultValue;
    }
    InputSlots& GetInputArray() { return inputs; }

    /// Nothing changes unless a preset of that kind is on this object.
    void SetInputPreset(Inputs::InputPreset preset);
    Engine::Ref<GameInput> GetInputPresetCurrent() const { return currInput; }
    void EnableInputGroup(InputGroup group, bool status);
    /// Makes every slot invalid.
    void ResetInputArray();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static inline Engine::Ref<InputManager> instance;
    InputSlots inputs;
    Engine::List<Engine::Ref<GameInput>> GameInputs;
    Engine::Ref<GameInput> currInput;
};

}  // namespace Game::Inputs
