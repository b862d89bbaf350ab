/*
 * Shows a stick where the finger lands and reports its value while it is held. Pointer events only
 * store the value and move the widgets; `OnFrame` sends it, so a finger at rest still reports.
 */
#include "kit/touch/MyJoystick.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Widget.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(MyJoystick);

void MyJoystick::Describe(TypeBuilder<MyJoystick>& type) {
    type.Field("onMoveStart", &MyJoystick::onMoveStart);
    type.Field("onMove", &MyJoystick::onMove);
    type.Field("onMoveEnd", &MyJoystick::onMoveEnd);
    type.State("pos", &MyJoystick::pos);
    type.State("isMoveJoystick", &MyJoystick::isMoveJoystick);
}

void MyJoystick::OnCreate() {
    imgBg = &Widget::Of(GetTransform().Child(0).GetObject());
    imgThump = &Widget::Of(imgBg->GetTransform().Child(0).GetObject());
    rectParent = &Widget::Of(GetTransform().Parent()->GetObject());
}

void MyJoystick::OnStart() {
    posAcceptAction = Screen::Size();
}

void MyJoystick::OnFrame() {
    if (isMoveJoystick) {
        onMove.Emit(pos);
    }
}

void MyJoystick::OnPointerDown(const Pointer& pointer) {
    imgBg->GetObject().SetActive(true);
    onMoveStart.Emit();
    // A release keeps the last value, so without this reset the new touch would report it until
    // the first drag.
    pos = Vector2::Zero;
    isMoveJoystick = true;

    // Converts screen pixels to the parent's units: pixel 480 of 1920 is a share of 0.25, which is
    // 200 on a parent 800 wide.
    const Vector2 share{pointer.Position.x / Screen::Size().x, pointer.Position.y / Screen::Size().y};
    const Vector2 place = Vector2::Scale(share, rectParent->Size());
    imgBg->SetPosition({Math::Clamp(place.x, 0.0f, posAcceptAction.x), Math::Clamp(place.y, 0.0f, posAcceptAction.y)});
}

void MyJoystick::OnDrag(const Pointer& pointer) {
    constexpr float ThumbReach = 0.25f;
    if (const std::optional<Vector2> local = imgBg->ScreenToLocal(pointer.Position)) {
        // A longer pull keeps its direction: (3, 4) becomes (0.6, 0.8). If the conversion fails,
        // the previous value stays.
        pos = Vector2::ClampLength(*local, 1.0f);
        imgThump->SetPosition(Vector2::Scale(pos, imgBg->Size()) * ThumbReach);
    }
}

void MyJoystick::OnPointerUp(const Pointer&) {
    imgBg->GetObject().SetActive(false);
    imgThump->SetPosition(Vector2::Zero);
    isMoveJoystick = false;
    onMoveEnd.Emit();
}

}  // namespace Pellum::Framework
