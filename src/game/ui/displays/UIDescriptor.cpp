/*
 * Places one shared tooltip box beside a given widget and closes it after a delay. Callers reach
 * it through the static instance, which is set on creation; ShowInfo() opens the box and starts
 * the countdown, and HideInfo() ends both.
 */
#include "game/ui/displays/UIDescriptor.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

using namespace Engine;

namespace Game::UI {

void UIDescriptor::Describe(TypeBuilder<UIDescriptor>& type) {
    type.Field("Container", &UIDescriptor::Container);
    type.Field("DescriptionText", &UIDescriptor::DescriptionText);
    type.Method("ShowInfo", &UIDescriptor::ShowInfo);
    type.Method("HideInfo", &UIDescriptor::HideInfo);
}
REGISTER_CLASS(UIDescriptor);

void UIDescriptor::OnCreate() {
    instance = this;
    myRectTransform = Widget::Of(GetObject());
}

void UIDescriptor::ShowInfo(Ref<Widget> shownRect, const std::string& description, float seconds) {
    Container->GetObject().SetActive(true);
    DescriptionText->SetText(description);

    // It stays under its own parent: below the item it would be covered by later widgets, and destroyed with the item.
    const Rect item = shownRect->WorldArea();
    // Half of both sizes together: for an item of 100 by 40 and a box of 200 by 60 the centres
    // stand 150 and 50 apart, so the two touch at a corner.
    const Vector2 reach = (item.Size() + myRectTransform->WorldArea().Size()) / 2.0f;
    const Vector2 toMiddle = Screen::Size() / 2.0f - item.Center();
    GetTransform().SetPosition(
        {item.Center().x + Math::Sign(toMiddle.x) * reach.x, item.Center().y + Math::Sign(toMiddle.y) * reach.y, 0.0f});

    // Ends the countdown of an earlier tip, which would otherwise close this one too soon.
    StopAllRoutines();
    StartRoutine(HideAfter(seconds));
}

Routine UIDescriptor::HideAfter(float seconds) {
    co_await RealSeconds(seconds);
    HideInfo();
}

void UIDescriptor::HideInfo() {
    Container->GetObject().SetActive(false);
    StopAllRoutines();
}

}  // namespace Game::UI
