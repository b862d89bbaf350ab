/*
 * Moves the dialog box to a high place when the dialog covers one of the panels listed in
 * HighOver, and back to its original place otherwise. The original layout is noted once on
 * creation, and the choice is made anew each time the box is enabled.
 */
#include "game/dialog/DialogBoxPlacement.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Widget.h"
#include "game/dialog/DialogManager.h"

using namespace Engine;

namespace Game::DialogSystem {

void DialogBoxPlacement::Describe(TypeBuilder<DialogBoxPlacement>& type) {
    type.Field("HighOver", &DialogBoxPlacement::HighOver);
    type.Field("HighPosition", &DialogBoxPlacement::HighPosition);
}
REGISTER_CLASS(DialogBoxPlacement);

void DialogBoxPlacement::OnCreate() {
    const Widget& box = Widget::Of(GetObject());
    // Has to be read before OnEnable first moves the box, or the high place would be taken for the
    // original.
    low = {box.AnchorMin(), box.AnchorMax(), box.Pivot(), box.Position()};
}

void DialogBoxPlacement::OnEnable() {
    constexpr Vector2 TopLeft{0.0f, 1.0f};
    // The dialog's panel opens once the manager has noted the panel that it covers.
    const Ref<Animator> covered = DialogManager::Instance()->PanelBeforeDialog();
    const bool isHigh = covered && HighOver.Contains(covered);
    // Both anchors and the pivot sit in the top left corner, so HighPosition is an offset from
    // there. Without a covered panel the box goes low.
    PlaceAt(isHigh ? Place{TopLeft, TopLeft, TopLeft, HighPosition} : low);
}

void DialogBoxPlacement::PlaceAt(const Place& place) {
    Widget& box = Widget::Of(GetObject());
    box.SetAnchors(place.AnchorMin, place.AnchorMax);
    box.SetPivot(place.Pivot);
    box.SetPosition(place.Position);
}

}  // namespace Game::DialogSystem
