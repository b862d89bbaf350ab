#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Engine {
class Picture;
}  // namespace Engine

namespace Pellum::Framework {

/// Pumps the hold events of every `MyButton`. A scene with such buttons needs one.
class MyInputManager final : public Engine::Component {
public:
    static inline Engine::Signal<> btnCall;

protected:
    void OnAfterFrame() override { btnCall.Emit(); }
};

enum class MyButtonState { none, updating };

/// A button that can be held, and that lack of mana or a cool-down disables.
class MyButton final : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<MyButton>& type);

    Engine::Signal<> onMouseDown;
    Engine::Signal<> onMouseUp;
    Engine::Signal<> onMouseUpdating;                   ///< after every frame in which it is held
    MyButtonState myButtonState = MyButtonState::none;  ///< read when it is enabled

    void SetDisableButton_Mana(bool isDisabled);
    void SetDisableButton_CoolDown(bool isDisabled);

    void OnPointerDown(const Engine::Pointer& pointer) override;
    void OnPointerUp(const Engine::Pointer& pointer) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { MyInputManager::btnCall.DisconnectAll(this); }

private:
    bool IsDisabled() const { return isDisable_Mana || isDisable_CoolDown; }
    void Hold();

    Engine::Color preColor;
    Engine::Color curColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color disableColor{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Ref<Engine::Picture> imgButton;
    bool isUpdate = false;
    bool callUpdateOnce = false;
    bool isDisable_Mana = false;
    bool isDisable_CoolDown = false;
    bool isButtonDown = false;
};

}  // namespace Pellum::Framework
