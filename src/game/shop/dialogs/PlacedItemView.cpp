/*
 * Keeps an icon and a line of text in step with the item of a slot dialog, by comparing the
 * dialog's item with the last one on every frame.
 */
#include "game/shop/dialogs/PlacedItemView.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/shop/dialogs/ShopDialogPanel.h"
#include "game/shop/items/GameItem.h"

using namespace Engine;

namespace Game::Shop {

REGISTER_CLASS(PlacedItemView);

void PlacedItemView::Describe(TypeBuilder<PlacedItemView>& type) {
    type.Field("Dialog", &PlacedItemView::Dialog);
    type.Field("Icon", &PlacedItemView::Icon);
    type.Field("Line", &PlacedItemView::Line);
    type.Field("Format", &PlacedItemView::Format);
}

void PlacedItemView::OnFrame() {
    const Ref<Items::GameItem> item = Dialog->CurrentItem();
    if (item && item != shown) {
        Show(*item);
    }
    // Stored even when there is no item: the old picture then stays, but the same item is drawn
    // again when it returns.
    shown = item;
}

void PlacedItemView::Show(const Items::GameItem& item) {
    constexpr std::string_view NamePlace = "{0}";
    Icon->Sprite = item.ShopVariables.ItemIcon;
    std::string line = Format;
    // Only the first place is filled: "Slot for {0}" with the name "Axe" gives "Slot for Axe". A
    // format without a place is shown unchanged.
    if (const std::size_t place = line.find(NamePlace); place != std::string::npos) {
        line.replace(place, NamePlace.size(), item.ShopVariables.Name);
    }
    Line->SetText(std::move(line));
}

}  // namespace Game::Shop
