/*
 * Gives the type builder the named fields of a catalogue entry: its identity, its offer in the
 * shop and its preview. GameItem holds the last two as nested structs, each with a Describe of its
 * own. The property item is registered here too and builds on GameItem's description.
 */
#include "game/shop/items/GameItem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "game/shop/items/GameItemProperty.h"

using namespace Engine;

namespace Game::Items {

// Each name is a separate string, so renaming a member does not change the name under which it is
// registered.
void ShopVariables::Describe(TypeBuilder<ShopVariables>& type) {
    type.Field("isDivision", &ShopVariables::isDivision);
    type.Field("HideInShop", &ShopVariables::HideInShop);
    type.Field("price", &ShopVariables::price);
    type.Field("gemPrice", &ShopVariables::gemPrice);
    type.Field("InstantEquip", &ShopVariables::InstantEquip);
    type.Field("Name", &ShopVariables::Name);
    type.Field("ItemIcon", &ShopVariables::ItemIcon);
    type.Field("MaxAmount", &ShopVariables::MaxAmount);
    type.Field("PerStackAmount", &ShopVariables::PerStackAmount);
    type.Field("Description", &ShopVariables::Description);
    type.Field("playerLvl", &ShopVariables::playerLvl);
    type.Field("VipLvl", &ShopVariables::VipLvl);
}

void PreviewVariables::Describe(TypeBuilder<PreviewVariables>& type) {
    type.Field("PreviewModel", &PreviewVariables::PreviewModel);
    type.Field("CameraPosition", &PreviewVariables::CameraPosition);
    type.Field("AdditionalCameraDistance", &PreviewVariables::AdditionalCameraDistance);
    type.Field("DummyPosition", &PreviewVariables::DummyPosition);
    type.Field("ItemPosition", &PreviewVariables::ItemPosition);
    type.Field("PositionOffset", &PreviewVariables::PositionOffset);
    type.Field("PreviewAnimation", &PreviewVariables::PreviewAnimation);
}

REGISTER_CLASS(GameItem);

void GameItem::Describe(TypeBuilder<GameItem>& type) {
    type.Field("ID", &GameItem::ID);
    type.Field("Type", &GameItem::Type);
    // Within GameItem this name means the member, which hides the struct of the same name. That is
    // why the class declares it with the type Items::ShopVariables.
    type.Field("ShopVariables", &GameItem::ShopVariables);
    type.Field("PreviewVariables", &GameItem::PreviewVariables);
    // The getters are virtual, so a call through these pointers reaches the override of the item's
    // real class, such as the wallet check of GameItemBonus.
    type.Property("CanBeBought", &GameItem::CanBeBought);
    type.Property("CanBeEquiped", &GameItem::CanBeEquiped);
}

REGISTER_CLASS(GameItemProperty);

// This kind does not override SameParametrWithOther, so it inherits the answer false and no
// look-up by values matches it.
void GameItemProperty::Describe(TypeBuilder<GameItemProperty>& type) {
    type.Inherits<GameItem>();
    type.Field("Period", &GameItemProperty::Period);
    type.Field("Income", &GameItemProperty::Income);
}

}  // namespace Game::Items
