#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Game::Inputs {

/// One control of the touch kit. It answers the queries of its own kind, and gives the neutral answer to the rest.
class BaseControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BaseControl>& type);

    std::string InputKey0;  ///< the name that it answers to; for a control with two axes, that of x...
    std::string InputKey1;  ///< ...and of y

    virtual Engine::Vector2 GetInputAxis() const { return {}; }
    virtual bool IsPressed() const { return false; }
    virtual bool WasJustPressed() const { return false; }
    virtual bool WasJustReleased() const { return false; }
    virtual float GetZoom() const { return 0.0f; }
    virtual float GetRotation() const { return 0.0f; }
    virtual Engine::Vector2 GetPan() const { return {}; }
};

/// The touch kit, which the camera kit's presets read by name. Its controls are components on its object. The game's
/// own controls are widgets instead.
class MobileControls final : public Engine::Component {
public:
    /// Makes an empty one, under the camera rig, when there is none.
    static Engine::Ref<MobileControls> Instance();

    float GetAxis(std::string_view key) const;
    bool GetButton(std::string_view key) const { return Ask(key, &BaseControl::IsPressed); }
    bool GetButtonDown(std::string_view key) const { return Ask(key, &BaseControl::WasJustPressed); }
    bool GetButtonUp(std::string_view key) const { return Ask(key, &BaseControl::WasJustReleased); }
    float GetZoom(std::string_view key) const { return Ask(key, &BaseControl::GetZoom); }
    float GetRotation(std::string_view key) const { return Ask(key, &BaseControl::GetRotation); }
    Engine::Vector2 GetPan(std::string_view key) const { return Ask(key, &BaseControl::GetPan); }

protected:
    void OnCreate() override { instance = this; }

private:
    /// The first that answers to the key.
    Engine::Ref<BaseControl> FindControl(std::string_view key) const;

    template <class Answer>
    Answer Ask(std::string_view key, Answer (BaseControl::*query)() const) const {
        const Engine::Ref<BaseControl> control = FindControl(key);
        return control ? (*control.*query)() : Answer{};
    }

    static inline Engine::Ref<MobileControls> instance;
};

}  // namespace Game::Inputs
