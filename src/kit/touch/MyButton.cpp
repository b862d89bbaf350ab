/*
 * Turns pointer presses into down, hold and up signals and tints the picture to match. Hold
 * signals come from `MyInputManager`, through a connection made on enabling. Two separate flags
 * disable the button.
 */
#include "kit/touch/MyButton.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(MyInputManager);

REGISTER_CLASS(MyButton);

void MyButton::Describe(TypeBuilder<MyButton>& type) {
    type.Field("onMouseDown", &MyButton::onMouseDown);
    type.Field("onMouseUp", &MyButton::onMouseUp);
    type.Field("onMouseUpdating", &MyButton::onMouseUpdating);
    type.Field("myButtonState", &MyButton::myButtonState);
    type.Method("SetDisableButton_Mana", &MyButton::SetDisableButton_Mana);
    type.Method("SetDisableButton_CoolDown", &MyButton::SetDisableButton_CoolDown);
}

void MyButton::OnCreate() {
    imgButton = Find<Picture>();
    preColor = imgButton->Color;
}

void MyButton::OnEnable() {
    if (myButtonState == MyButtonState::updating) {
        MyInputManager::btnCall.Connect(this, &MyButton::Hold);
    }
}

void MyButton::OnPointerDown(const Pointer&) {
    if (IsDisabled()) {
        return;
    }
    onMouseDown.Emit();
    imgButton->Color = curColor;
    isUpdate = true;
    isButtonDown = true;
}

void MyButton::OnPointerUp(const Pointer&) {
    // Only a press that was accepted, and that `Hold` has not ended, gets an up signal.
    if (!std::exchange(isButtonDown, false)) {
        return;
    }
    onMouseUp.Emit();
    imgButton->Color = isDisable_Mana ? disableColor : preColor;
    isUpdate = false;
}

void MyButton::Hold() {
    if (!isButtonDown) {
        return;
    }
    if (IsDisabled()) {
        // Disabled during a press: if `callUpdateOnce` is armed, one last hold signal goes out and
        // the press ends. Otherwise the press stays, and holding resumes once the button is
        // enabled.
        if (!std::exchange(callUpdateOnce, false)) {
            return;
        }
        isButtonDown = false;
    }
    if (isUpdate) {
        onMouseUpdating.Emit();
    }
}

void MyButton::SetDisableButton_Mana(bool isDisabled) {
    isDisable_Mana = isDisabled;
    // Enabling arms the last hold signal, which stays armed until `Hold` uses it.
    callUpdateOnce = callUpdateOnce || !isDisabled;
    imgButton->Color = isDisabled ? disableColor : preColor;
}

void MyButton::SetDisableButton_CoolDown(bool isDisabled) {
    // Reads the old flag, so this must come before the assignment: starting a cool-down arms the
    // last signal.
    callUpdateOnce = callUpdateOnce || !isDisable_CoolDown;
    isDisable_CoolDown = isDisabled;
}

}  // namespace Pellum::Framework
