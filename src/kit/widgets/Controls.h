#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointers/Fingers.h"

namespace Pellum::Framework {

/// A scroll view that follows the mean of all touches, so that one finger can take over from another.
class Scroll final : public Engine::ScrollView {
public:
    void OnDragBegin(const Engine::Pointer& pointer) override;
    void OnDrag(const Engine::Pointer& pointer) override;
    void OnDragEnd(const Engine::Pointer& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The pointer at the mean of all touches; null while no finger is on the interface.
    const Engine::Pointer* AtMeanTouch(const Engine::Pointer& pointer);

    Engine::List<Engine::Ref<Engine::Finger>> activeFingers;
    Engine::Pointer meanPointer;
};

/// A button that shrinks a little while it is held, also in a pause.
class UIButton final : public Engine::Button {
public:
    static void Describe(Engine::TypeBuilder<UIButton>& type);

    bool isScale = true;
    bool isAudio = true;    ///< loaded from templates that give it; a press only scales the button
    float duration = 0.1f;  ///< seconds

    void OnPointerDown(const Engine::Pointer& pointer) override;
    void OnPointerUp(const Engine::Pointer& pointer) override;

protected:
    void OnCreate() override;

private:
    void ScaleTo(Engine::Vector3 scale);

    Engine::Vector3 vec3Default;
    Engine::Vector3 vec3Scale;
};

class ToggleCustom final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ToggleCustom>& type);

    Engine::Ref<Engine::SceneObject> objTick;
    Engine::Signal<bool> onChanged;

    /// Sets it without telling anyone.
    void Init(bool value);
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void OnClick() { SetIsOn(!isOn); }

private:
    bool isOn = false;
};

/// Shows one of two objects.
class SwapSprite final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SwapSprite>& type);

    Engine::Ref<Engine::SceneObject> objOn;
    Engine::Ref<Engine::SceneObject> objOff;

    void ChangeSprite(bool isOn);
};

/// Remembers where its object stood when it was created.
class ObjAwakePosition final : public Engine::Component {
public:
    Engine::Vector3 awakePosition;
    Engine::Vector3 awakeLocalPosition;

protected:
    void OnCreate() override;
};

/// Buttons that slide out of one button. It kills every tween there is, so keep it out of scenes with popups.
class SettingDropDown final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SettingDropDown>& type);

    float duration = 0.5f;  ///< real seconds
    Engine::Ref<SwapSprite> swapSpriteButtonSetting;
    Engine::List<Engine::Ref<ObjAwakePosition>> objButtonChildrens;  ///< they must be created before this is enabled

    void ButtonSetting();

protected:
    void OnEnable() override;

private:
    void ShowState();
    void Open(ObjAwakePosition& child, Engine::Vector3 home) const;
    void Close(ObjAwakePosition& child, Engine::Vector3 home) const;

    bool isOn = false;
    bool acceptUpdate = false;  ///< whether closing is animated
};

}  // namespace Pellum::Framework
