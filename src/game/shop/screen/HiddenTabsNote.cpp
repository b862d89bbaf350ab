/*
 * Shows a note below the column of tabs while at least one tab is switched off, and places it anew
 * after each frame. IsShown answers from the state of the tabs themselves, so whoever switches
 * them on or off need not report it here. OnAfterFrame applies that answer first and then measures
 * the last visible tab to find the note's place.
 */
#include "game/shop/screen/HiddenTabsNote.h"

#include <algorithm>

#include "engine/scene/Essentials.h"
#include "engine/ui/Widget.h"
#include "game/shop/screen/ShopElements.h"

using namespace Engine;

namespace Game::Shop {

void HiddenTabsNote::Describe(TypeBuilder<HiddenTabsNote>& type) {
    type.Field("Tabs", &HiddenTabsNote::Tabs);
    type.Field("Note", &HiddenTabsNote::Note);
    type.Field("Gap", &HiddenTabsNote::Gap);
    type.Property("IsShown", &HiddenTabsNote::IsShown);
}
REGISTER_CLASS(HiddenTabsNote);

bool HiddenTabsNote::IsShown() const {
    // Inactive tabs must be asked for, since the switched-off ones are exactly those that this
    // looks for.
    const List<Ref<ShopCategory>> tabs = Tabs->FindAllInChildren<ShopCategory>(Inactive::Include);
    return std::ranges::any_of(tabs, [](const Ref<ShopCategory>& tab) { return !tab->GetObject().IsSwitchedOn(); });
}

void HiddenTabsNote::OnAfterFrame() {
    // After the frame's layout, which has put the tabs that show in their column.
    const bool isShown = IsShown();
    Note->SetActive(isShown);
    if (!isShown) {
        return;
    }
    const List<Ref<ShopCategory>> shown = Tabs->FindAllInChildren<ShopCategory>();
    // With every tab hidden there is nothing to hang the note under, so it keeps its last
    // position.
    if (shown.empty()) {
        return;
    }
    const Rect lastTab = Widget::Of(shown.back()->GetObject()).WorldArea();
    const Widget& holder = Widget::Of(GetObject());
    // The length of one of the holder's units on the screen, which lets Gap keep its proportion at
    // any scale: at 2 pixels a unit, a Gap of 10 puts the note 20 below the tab.
    const float pixelsAUnit = holder.LocalToScreen({1.0f, 0.0f}).x - holder.LocalToScreen(Vector2::Zero).x;
    Note->GetTransform().SetPosition({lastTab.Center().x, lastTab.y - Gap * pixelsAUnit, 0.0f});
}

}  // namespace Game::Shop
