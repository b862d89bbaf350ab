// The part of ShopManager that builds the tabs and entries, and finds them again.

#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "game/core/utilities/Utils.h"
#include "game/services/events/AnalyticsEventHelper.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/ItemsManager.h"
#include "game/shop/screen/ShopElements.h"

using namespace Engine;

namespace Game::Shop {

using Items::ItemsTypes;

namespace {

// Accepts just the kinds that a tab may have. A division of another kind throws from here through
// CreateShopCategory() and GenerateUI(), after the old screen has been cleared, so a new kind of
// tab needs its case before the catalogue uses it.
Common::Analytics::EventsLabels EventLabelOf(ItemsTypes kind) {
    using Common::Analytics::EventsLabels;
    switch (kind) {
        case ItemsTypes::Weapon:
            return EventsLabels::Weapon;
        case ItemsTypes::PatronContainer:
            return EventsLabels::Patrons;
        case ItemsTypes::Clothes:
            return EventsLabels::Skins;
        case ItemsTypes::Ability:
            return EventsLabels::Superpowers;
        case ItemsTypes::Bonus:
            return EventsLabels::Bonuses;
        case ItemsTypes::Vehicle:
            return EventsLabels::Vehicles;
        case ItemsTypes::Money:
            return EventsLabels::Money;
        default:
            throw Error("ItemsTypes: a tab cannot be of the kind {}", EnumName(kind));
    }
}

void SetUpAnalyticEventLabel(SceneObject& list, ItemsTypes kind) {
    // Reuses the performer if the template of the list already carries one, so that a list does
    // not end up with two. It sits on the list, not on the tab, because the list is what
    // ChangeCategory() switches on and off.
    auto& performer = list.FindOrAdd<Common::Analytics::AnalyticsEventPerformer>();
    performer.ActionType = Common::Analytics::AnalyticEventActionType::AS;
    performer.SendEventOnEnable = true;
    performer.Label = EventLabelOf(kind);
}

// The path is a contract with the BlankContainer template: the result is dereferenced unchecked,
// so renaming either object there breaks both the building of entries and
// FillShopStuffDictionary().
Transform& ContentOfList(const SceneObject& list) {
    return *list.GetTransform().FindChild("Viewport/Content");
}

SceneObject& CopyBlankFor(const Items::GameItem& item, const SceneObject& blank, Transform& parent) {
    SceneObject& copy = Instantiate(blank, parent);
    // The copy takes the name of the catalogue object, which is what SelectItem() logs as the
    // entry's name.
    copy.SetName(item.GetObject().Name());
    return copy;
}

}  // namespace

// Clears first, so that a second run replaces the screen instead of doubling it. Nothing here
// touches ShopStuff: until FillShopStuffDictionary() has run, the finders do not know the new tabs
// and entries.
void ShopManager::GenerateUI() {
    ClearCategories();
    ClearElements();
    for (const auto& [id, division] : Items::ItemsManager::Instance()->AssembleGameitems()) {
        // A hidden division gets no tab, and its items are not visited on its behalf, even those
        // that are not hidden themselves.
        if (division->ShopVariables.HideInShop || !division->ShopVariables.isDivision) {
            continue;
        }
        const Ref<ShopCategory> tab = CreateShopCategory(division);
        for (const Item& item : division->FindAllInChildren<Items::GameItem>()) {
            if (!item->ShopVariables.isDivision && !item->ShopVariables.HideInShop) {
                CreateShopItem(item, *tab->Container);
            }
        }
    }
    Log::Info("Shop UI is generated");
}

void ShopManager::ClearCategories() {
    ClearPlaceholder(&Links.Categories->GetTransform());
}

void ShopManager::ClearElements() {
    ClearPlaceholder(&Links.Elements->GetTransform());
}

void ShopManager::ClearPlaceholder(Ref<Transform> placeholder) {
    if (placeholder) {
        ExtensionMethods::DestroyChildrens(*placeholder);
    }
}

// Climbs to the topmost ancestor. A transform without a parent is its own result, and none gives
// none.
Ref<Transform> ShopManager::getProtoParent(Ref<Transform> transform) {
    while (transform && transform->Parent()) {
        transform = transform->Parent();
    }
    return transform;
}

// The tab and its list are copied under two different parents, Categories and Elements. Container
// is the link between them, set before SetUP() so that the tab is complete when it runs.
Ref<ShopCategory> ShopManager::CreateShopCategory(Item division) const {
    const auto tab = CopyBlankFor(*division, *BlankCategory, Links.Categories->GetTransform()).Find<ShopCategory>();
    tab->Back->Color = ShopIcons.ShopCategoryOff;
    tab->GameItem = division;
    tab->Container = CopyBlankFor(*division, *BlankContainer, Links.Elements->GetTransform());
    tab->SetUP();
    SetUpAnalyticEventLabel(*tab->Container, division->Type);
    return tab;
}

void ShopManager::CreateShopItem(Item item, SceneObject& list) const {
    const auto entry = CopyBlankFor(*item, *BlankElement, ContentOfList(list)).Find<ShopItem>();
    entry->Back->Color = ShopIcons.ShopItemOff;
    entry->SetBack(ShopIcons.iconShopWeaponItemOff, ShopIcons.ShopItemBackScaleOff);
    entry->GameItem = item;
    entry->SetUP();
}

// Reads the tabs from the scene instead of taking them from GenerateUI(), so it serves equally for
// a screen that was built beforehand. Inactive objects are included because the lists of tabs that
// are not open are switched off.
void ShopManager::FillShopStuffDictionary() {
    ShopStuff.clear();
    for (const Ref<ShopCategory>& tab : Links.Categories->FindAllInChildren<ShopCategory>(Inactive::Include)) {
        ShopStuff[tab->GameItem->Type][tab] =
            ContentOfList(*tab->Container).FindAllInChildren<ShopItem>(Inactive::Include);
    }
}

Ref<ShopCategory> ShopManager::GetFirstCategory() const {
    return Links.Categories->FindInChildren<ShopCategory>();
}

Ref<ShopItem> ShopManager::GetFirstItemInCategory(Ref<ShopCategory> category) const {
    // The tab need not be open, and a closed tab's list is inactive, hence the inclusion.
    return category->Container->FindInChildren<ShopItem>(Inactive::Include);
}

// Tabs come grouped by kind, because ShopStuff is keyed by kind first. With a weapon tab, a
// clothes tab and a second weapon tab, the two weapon tabs stand next to each other here.
List<Ref<ShopCategory>> ShopManager::GetShopCategores() const {
    List<Ref<ShopCategory>> categories;
    for (const auto& [kind, tabs] : ShopStuff) {
        for (const auto& [tab, entries] : tabs) {
            categories.push_back(tab);
        }
    }
    return categories;
}

List<ShopManager::Listing> ShopManager::AllListings() const {
    List<Listing> listings;
    for (const Ref<ShopCategory>& tab : GetShopCategores()) {
        // Both lookups use the keys that FillShopStuffDictionary() stored, so they succeed as long
        // as the division's Type has not changed since.
        for (const Ref<ShopItem>& entry : ShopStuff.At(tab->GameItem->Type).At(tab)) {
            listings.push_back({tab, entry});
        }
    }
    return listings;
}

ShopManager::Listing ShopManager::GetShopItem(int id) const {
    for (const Listing& listing : AllListings()) {
        if (listing.Entry->GameItem->ID == id) {
            return listing;
        }
    }
    return {};
}

Ref<ShopItem> ShopManager::FindEntry(ItemsTypes kind, const Items::ItemParameters& values,
                                     bool (*isWanted)(Item)) const {
    for (const auto& [tab, entry] : AllListings()) {
        // The kind is compared with the tab's division, not with the item. The order of the tests
        // matters: parameters are compared only for items that have passed isWanted.
        if (tab->GameItem->Type == kind && isWanted(entry->GameItem) &&
            entry->GameItem->SameParametrWithOther(values)) {
            return entry;
        }
    }
    return nullptr;
}

ShopManager::Entries ShopManager::EntriesRequiring(int Items::ShopVariables::*requirement, int level) const {
    Entries entries;
    for (const auto& [tab, entry] : AllListings()) {
        // An exact match, not a minimum: for level 5 an item that requires 3 is left out. The
        // member pointer lets the VIP and the player level share this loop.
        if (entry->GameItem->ShopVariables.*requirement == level) {
            entries.push_back(entry);
        }
    }
    return entries;
}

ShopManager::Entries ShopManager::GetShopItemsByVip(int vipLevel) const {
    return EntriesRequiring(&Items::ShopVariables::VipLvl, vipLevel);
}

ShopManager::Entries ShopManager::GetShopItemsByLevel(int playerLevel) const {
    return EntriesRequiring(&Items::ShopVariables::playerLvl, playerLevel);
}

}  // namespace Game::Shop
