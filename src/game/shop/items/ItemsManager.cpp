/*
 * Builds the catalogue from the items below this object and finds them by ID. Init runs once,
 * makes this the shared instance and fills the table through AssembleGameitems and AddItem, after
 * which GetItem can answer.
 */
#include "game/shop/items/ItemsManager.h"

#include "engine/scene/Essentials.h"
#include "game/shop/items/GameItem.h"

using namespace Engine;

namespace Game::Items {

REGISTER_CLASS(ItemsManager);

void ItemsManager::Describe(TypeBuilder<ItemsManager>& type) {
    type.Field("ShowDebug", &ItemsManager::ShowDebug);
    type.Property("Count", [](const ItemsManager& catalogue) { return catalogue.Items.Count(); });
    type.Method("Init", &ItemsManager::Init);
}

Ref<ItemsManager> ItemsManager::Instance() {
    // Searches the scene only while no instance is set, so callers may ask before Init has run.
    if (!instance) {
        instance = FindInScene<ItemsManager>();
    }
    return instance;
}

int ItemsManager::GenerateID(Ref<GameItem> item) {
    // Only the item changes. The table is not rekeyed, so an item already in it stays under its
    // old ID.
    item->ID = item->GetObject().InstanceNumber();
    return item->ID;
}

void ItemsManager::Init() {
    if (std::exchange(inited, true)) {
        return;
    }
    // Set before the items are assembled, so that an item's Init that asks for the instance gets
    // this one.
    instance = this;
    AssembleGameitems();
}

const ItemsManager::ItemTable& ItemsManager::AssembleGameitems() {
    // Starting from an empty table lets a repeated call rebuild it without every item counting as
    // a duplicate. It also runs each item's Init again.
    Items.clear();
    for (const Ref<GameItem>& item : FindAllInChildren<GameItem>()) {
        AddItem(item);
        item->Init();
    }
    return Items;
}

bool ItemsManager::AddItem(Ref<GameItem> item) {
    // The first item with an ID keeps it; a later one is left out, and this is logged only with
    // ShowDebug.
    if (Items.Contains(item->ID)) {
        if (ShowDebug) {
            Log::Error("{} не добавлен. Предмет с таким ID уже сеществует.", item->ShopVariables.Name);
        }
        return false;
    }
    Items[item->ID] = item;
    if (ShowDebug) {
        Log::Info("{} Added item name : {}", item->ID, item->GetObject().Name());
    }
    return true;
}

Ref<GameItem> ItemsManager::GetItem(int id) const {
    if (ShowDebug) {
        // With ShowDebug each look-up lists the whole table; the last value is true for an entry
        // whose item is null.
        for (const auto& [itemId, item] : Items) {
            Log::Info("{} {} {}", itemId, item ? item->ShopVariables.Name : "", !item);
        }
    }
    // An ID of 0 skips the search, and an unknown ID gives null as well, so callers must check the
    // result.
    const Ref<GameItem>* found = id == 0 ? nullptr : Items.Find(id);
    return found ? *found : nullptr;
}

}  // namespace Game::Items
