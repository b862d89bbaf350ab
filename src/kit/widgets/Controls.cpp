/*
 * Implements a scroll view for several fingers, a button that shrinks, a toggle, a swapper of two
 * objects and a menu that slides out. The menu ties some of them together: SettingDropDown shows
 * its state through a SwapSprite and slides its children to the places that ObjAwakePosition
 * recorded at creation. Describe makes fields and methods known under text names, which need not
 * change when a member is renamed.
 */
#include "kit/widgets/Controls.h"

#include "engine/scene/Essentials.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(Scroll);

void Scroll::OnEnable() {
    ScrollView::OnEnable();
    SystemOf<Fingers>().Down.Connect(this, [this](Ref<Finger> finger) {
        // Only touches that begin over the interface are noted, so others cannot start a scroll by
        // themselves.
        if (finger->IsOverInterface) {
            activeFingers.AddUnique(finger);
        }
    });
    SystemOf<Fingers>().Up.Connect(this, [this](Ref<Finger> finger) { activeFingers.Remove(finger); });
}

void Scroll::OnDisable() {
    ScrollView::OnDisable();
    SystemOf<Fingers>().Down.DisconnectAll(this);
    SystemOf<Fingers>().Up.DisconnectAll(this);
    // Lifts go unheard while this is disabled, so a finger kept here could stay in the list for
    // good.
    activeFingers.clear();
}

// The noted fingers only decide whether there is a drag; the mean is taken over all touches,
// including those off the interface. Touches at x 100 and 300 scroll as one at 200. The result
// points to a member that the next call overwrites.
const Pointer* Scroll::AtMeanTouch(const Pointer& pointer) {
    if (activeFingers.empty()) {
        return nullptr;
    }
    const List<Ref<Finger>> touches = SystemOf<Fingers>().All();
    meanPointer.Finger = pointer.Finger;
    meanPointer.PressPosition = pointer.PressPosition;
    meanPointer.Position = Fingers::Mean(touches, &Finger::Position);
    meanPointer.Delta = Fingers::Mean(touches, &Finger::Delta);
    return &meanPointer;
}

void Scroll::OnDragBegin(const Pointer& pointer) {
    if (const Pointer* mean = AtMeanTouch(pointer)) {
        ScrollView::OnDragBegin(*mean);
    }
}

void Scroll::OnDrag(const Pointer& pointer) {
    if (const Pointer* mean = AtMeanTouch(pointer)) {
        ScrollView::OnDrag(*mean);
    }
}

void Scroll::OnDragEnd(const Pointer&) {
    // The last finger may have been forgotten already, and the view must still be let go.
    ScrollView::OnDragEnd(meanPointer);
}

REGISTER_CLASS(UIButton);

void UIButton::Describe(TypeBuilder<UIButton>& type) {
    type.Inherits<Button>();
    type.Field("isScale", &UIButton::isScale);
    type.Field("isAudio", &UIButton::isAudio);
    type.Field("duration", &UIButton::duration);
}

void UIButton::OnCreate() {
    constexpr float PressedShare = 0.97f;
    constexpr float PressedGrey = 0.57f;
    Button::OnCreate();
    vec3Default = GetTransform().LocalScale();
    // The scale at creation counts as the resting size. A button at (1, 1, 1) shrinks to (0.97,
    // 0.97, 1); depth is set to 1 whatever it was.
    vec3Scale = (vec3Default * PressedShare).WithZ(1.0f);
    PressedColor = {PressedGrey, PressedGrey, PressedGrey, 1.0f};
    // A scale of 1 leaves the shrinking to ScaleTo, which uses this button's own duration.
    PressedScale = 1.0f;
}

void UIButton::OnPointerDown(const Pointer& pointer) {
    Button::OnPointerDown(pointer);
    ScaleTo(vec3Scale);
}

void UIButton::OnPointerUp(const Pointer& pointer) {
    Button::OnPointerUp(pointer);
    ScaleTo(vec3Default);
}

void UIButton::ScaleTo(Vector3 scale) {
    if (isScale && Interactable) {
        Tween::Scale(GetTransform(), scale, duration).Unscaled();
    }
}

REGISTER_CLASS(ToggleCustom);

void ToggleCustom::Describe(TypeBuilder<ToggleCustom>& type) {
    type.Field("objTick", &ToggleCustom::objTick);
    type.Field("onChanged", &ToggleCustom::onChanged);
    type.Property("IsOn", &ToggleCustom::IsOn, &ToggleCustom::SetIsOn);
    type.Method("Init", &ToggleCustom::Init);
    type.Method("OnClick", &ToggleCustom::OnClick);
}

void ToggleCustom::Init(bool value) {
    isOn = value;
    objTick->SetActive(isOn);
}

// State and tick change before the signal, so a listener that reads IsOn sees the new value. The
// signal also goes out when the value stays the same.
void ToggleCustom::SetIsOn(bool value) {
    Init(value);
    onChanged.Emit(isOn);
}

REGISTER_CLASS(SwapSprite);

void SwapSprite::Describe(TypeBuilder<SwapSprite>& type) {
    type.Field("objOn", &SwapSprite::objOn);
    type.Field("objOff", &SwapSprite::objOff);
    type.Method("ChangeSprite", &SwapSprite::ChangeSprite);
}

void SwapSprite::ChangeSprite(bool isOn) {
    objOn->SetActive(isOn);
    objOff->SetActive(!isOn);
}

REGISTER_CLASS(ObjAwakePosition);

void ObjAwakePosition::OnCreate() {
    // The layout must run first, or the positions recorded below would be those from before the
    // widget was placed.
    if (const Ref<Widget> widget = Find<Widget>()) {
        widget->LayOut();
    }
    awakePosition = GetTransform().Position();
    awakeLocalPosition = GetTransform().LocalPosition();
}

REGISTER_CLASS(SettingDropDown);

void SettingDropDown::Describe(TypeBuilder<SettingDropDown>& type) {
    type.Field("duration", &SettingDropDown::duration);
    type.Field("swapSpriteButtonSetting", &SettingDropDown::swapSpriteButtonSetting);
    type.Field("objButtonChildrens", &SettingDropDown::objButtonChildrens);
    type.Method("ButtonSetting", &SettingDropDown::ButtonSetting);
}

// The menu is closed each time it is enabled. `acceptUpdate` is off during this one call so that
// the children vanish at once; later presses slide them.
void SettingDropDown::OnEnable() {
    isOn = false;
    acceptUpdate = false;
    ShowState();
    acceptUpdate = true;
}

void SettingDropDown::ButtonSetting() {
    isOn = !isOn;
    ShowState();
}

void SettingDropDown::ShowState() {
    swapSpriteButtonSetting->ChangeSprite(isOn);
    // Stops slides still under way. A closing one would otherwise end by hiding a child that a
    // quick second press has just opened.
    Tween::KillAll();
    // This local position is given to the children as theirs, so they meet the button only if
    // their parents share its coordinates.
    const Vector3 home = swapSpriteButtonSetting->GetTransform().LocalPosition();
    for (const Ref<ObjAwakePosition>& child : objButtonChildrens) {
        isOn ? Open(*child, home) : Close(*child, home);
    }
}

void SettingDropDown::Open(ObjAwakePosition& child, Vector3 home) const {
    child.GetObject().SetActive(true);
    // Each opening starts from the button, even when the child was halfway through closing.
    child.GetTransform().SetLocalPosition(home);
    Tween::MoveLocal(child.GetTransform(), child.awakeLocalPosition, duration).Unscaled();
}

void SettingDropDown::Close(ObjAwakePosition& child, Vector3 home) const {
    const auto hide = [&child] { child.GetObject().SetActive(false); };
    if (acceptUpdate) {
        // Hiding waits for the end of the slide, as an inactive child would not be seen moving
        // back.
        Tween::MoveLocal(child.GetTransform(), home, duration).Unscaled().OnComplete(&child, hide);
    } else {
        hide();
    }
}

}  // namespace Pellum::Framework
