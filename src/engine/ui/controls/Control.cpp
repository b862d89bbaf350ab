/*
 * Keeps track of the pointers that press a control and derives its look from them. Tint and Scale
 * are computed on request from Depth, so nothing has to be updated frame by frame.
 */
#include "engine/ui/controls/Control.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetGroup.h"

namespace Engine {

void Control::Describe(TypeBuilder<Control>& type) {
    type.Priority(Priority::EngineParts);
    type.Field("Interactable", &Control::Interactable);
    type.Field("PressedColor", &Control::PressedColor);
    type.Field("DisabledColor", &Control::DisabledColor);
    type.Field("PressedScale", &Control::PressedScale);
    type.Property("IsUsable", &Control::IsUsable);
    type.Property("IsPressed", &Control::IsPressed);
}

bool Control::IsUsable() const {
    const auto locks = [](const Ref<WidgetGroup>& group) { return group->IsEnabled() && !group->Interactable; };
    return Interactable && IsRunning() && std::ranges::none_of(FindAllInParents<WidgetGroup>(), locks);
}

Color Control::Tint() const {
    // A control that does not want presses is not shown as disabled.
    return IsUsable() || !WantsPresses() ? Color::Lerp(Color::White, PressedColor, Depth()) : DisabledColor;
}

float Control::Scale() const {
    return Math::Lerp(1.0f, PressedScale, Depth());
}

void Control::OnPointerDown(const Pointer& pointer) {
    if (IsUsable()) {
        presses.push_back(pointer);
    }
}

void Control::OnPointerUp(const Pointer& pointer) {
    // Pointers whose press was refused are not in the list, so their release starts no fading.
    if (presses.Remove(&pointer)) {
        releasedAt = Time::ExactUnscaledNow();
    }
}

void Control::OnCreate() {
    Widget::Of(GetObject());
}

float Control::Depth() const {
    constexpr float RiseSeconds = 0.12f;
    const auto sinceRelease = static_cast<float>(Time::ExactUnscaledNow() - releasedAt);
    // The look fades over 0.12 seconds: 0.06 after the release the depth is 0.5, and a
    // PressedScale of 0.95 gives a scale of 0.975.
    return IsPressed() ? 1.0f : Math::InverseLerp(RiseSeconds, 0.0f, sinceRelease);
}

}  // namespace Engine
