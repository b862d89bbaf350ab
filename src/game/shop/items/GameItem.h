#pragma once

#include <variant>

#include "engine/scene/Component.h"
#include "game/shop/items/ItemsTypes.h"
#include "game/shop/preview/PreviewSpots.h"

namespace Engine {
class Sprite;
}

namespace Game::Weapons {
enum class AmmoTypes;
}

namespace Game::Items {

class GameItem;

/// How the shop offers an item.
struct ShopVariables {
    static void Describe(Engine::TypeBuilder<ShopVariables>& type);

    bool isDivision = false;    ///< a tab of the shop, whose items are the objects below it
    bool HideInShop = false;    ///< never listed, and never on sale
    int price = 0;              ///< at 0 it is given when it is selected
    bool gemPrice = false;      ///< the price is in gems; also decides which table of bought items holds it
    bool InstantEquip = false;  ///< applied when it is bought; has no equip button
    std::string Name;
    Engine::Ref<Engine::Sprite> ItemIcon;
    int MaxAmount = 1;       ///< the most that the player may own; 0 for no limit
    int PerStackAmount = 1;  ///< units in one purchase or gift
    std::string Description;
    int playerLvl = 1;  ///< needed to buy it
    int VipLvl = 0;
};

/// How the shop's room shows an item.
struct PreviewVariables {
    static void Describe(Engine::TypeBuilder<PreviewVariables>& type);

    Engine::Ref<Engine::SceneObject> PreviewModel;  ///< a template
    Shop::PreviewCameraPositions CameraPosition = Shop::PreviewCameraPositions::Weaponry;
    float AdditionalCameraDistance = 0.0f;  ///< metres behind the camera's spot
    Shop::PreviewDummyPositions DummyPosition = Shop::PreviewDummyPositions::Weaponry;
    Shop::PreviewItemPositions ItemPosition = Shop::PreviewItemPositions::None;
    Engine::Vector3 PositionOffset;  ///< of the dummy and the model from their spots
    Shop::PreviewAnimType PreviewAnimation = Shop::PreviewAnimType::Idle;
};

/// A value by which an item is looked up: a template, a kind of ammunition or bonus, an amount, a pack's contents.
using ItemParameter = std::variant<Engine::Ref<const Engine::Object>, Weapons::AmmoTypes, BonusTypes, int,
                                   const Engine::List<Engine::Ref<GameItem>>*>;
using ItemParameters = Engine::List<ItemParameter>;

/// An entry of the catalogue: anything that the player can own, wear, wield or switch on.
class GameItem : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameItem>& type);

    int ID = 0;  ///< unique, and stored in saved games; 0 stands for no item
    ItemsTypes Type = ItemsTypes::Weapon;
    Items::ShopVariables ShopVariables;
    Items::PreviewVariables PreviewVariables;

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }

    /// When the catalogue is built.
    virtual void Init() {}

    /// When the item is selected in the shop.
    virtual void UpdateItem() {}

    /// After each purchase or gift.
    virtual void OnBuy() {}
    virtual void OnEquip() {}
    virtual void OnUnequip() {}

    /// Whether this is the item that a look-up by these values means. Each kind has its own.
    virtual bool SameParametrWithOther(const ItemParameters&) const { return false; }

protected:
    static bool BeginsWith(const ItemParameters& values, const ItemParameter& first) {
        return !values.empty() && values.front() == first;
    }
};

}  // namespace Game::Items
