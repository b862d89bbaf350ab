#pragma once

#include "game/input/touch/BaseControl.h"

namespace Game::Inputs {

class Button;
class Pan;
class Rotate;
class Zoom;

/// The touch kit, which the camera kit's presets read by name. Its controls are components on its object, placed in
/// content or made from a layout. The game's own controls are widgets instead.
class MobileControls final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MobileControls>& type);

    enum class Layout { Empty, FPS, Orbit, RPG, RTS, ThirdPerson };

    /// Makes an empty one, under the camera rig, when there is none.
    static Engine::Ref<MobileControls> Instance();

    int LeftPanelIndex = 0;  ///< for tools: the `ControlType` of the master control that they gave this side
    int RightPanelIndex = 0;

    // The first control that has the key answers.
    float GetAxis(std::string_view key) const;
    bool GetButton(std::string_view key) const { return Ask(key, &BaseControl::IsPressed); }
    bool GetButtonDown(std::string_view key) const { return Ask(key, &BaseControl::WasJustPressed); }
    bool GetButtonUp(std::string_view key) const { return Ask(key, &BaseControl::WasJustReleased); }
    float GetZoom(std::string_view key) const { return Ask(key, &BaseControl::GetZoom); }
    float GetRotation(std::string_view key) const { return Ask(key, &BaseControl::GetRotation); }
    Engine::Vector2 GetPan(std::string_view key);

    /// The enabled ones, by priority and then in the order of adding.
    Engine::List<Engine::Ref<BaseControl>> GetControls() const;

    /// From content/config/MobileLayouts. Nothing changes when the file is missing or empty.
    void LoadLayout(Layout layout);
    /// Replaces the controls. Entries of an unknown type are skipped; a malformed one throws.
    void Deserialize(const Engine::AnyValue& layout);
    Engine::AnyValue Serialize() const;

    // For tools that edit a layout.
    Button& CreateButton(std::string key);
    Zoom& CreateZoom(std::string key);
    Rotate& CreateRotation(std::string key);
    Pan& CreatePan(std::string key);
    /// Gives a side a stick or a camera panel in place of the one that it has; any other type gives it none.
    Engine::Ref<BaseControl> CreateMasterControl(std::string keyX, std::string keyY, ControlType type,
                                                 ControlSide side);
    void RemoveMasterControl(ControlSide side);
    static void RemoveControl(BaseControl& control);
    static void DuplicateButtonValues(Button& target, const Button& source);
    static void DuplicateBasicValues(BaseControl& target, const BaseControl& source);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static constexpr int Fingers = 2;

    void InitNewControls();
    Engine::Ref<BaseControl> AddControl(ControlType type);
    template <class Control>
    Control& CreateControl(std::string key);
    void SetPanelIndex(ControlSide side, ControlType type);
    Engine::Ref<BaseControl> FindControl(std::string_view key) const;

    template <class Answer>
    Answer Ask(std::string_view key, Answer (BaseControl::*query)() const) const {
        const Engine::Ref<BaseControl> control = FindControl(key);
        return control ? (*control.*query)() : Answer{};
    }

    static inline Engine::Ref<MobileControls> instance;
    TouchProcessor touchProcessor{Fingers};
    bool isPanning = false;  ///< as `GetPan` last found it
};

}  // namespace Game::Inputs
