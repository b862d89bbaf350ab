/*
 * Describes two small records for authors, one pairing a material with slots and one pairing a
 * weapon name with a weapon, and provides a helper that lays out panels.
 */
#include "game/shop/items/Authoring.h"

#include "engine/render/Material.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Widget.h"
#include "game/combat/weapons/Weapon.h"

using namespace Engine;

namespace Game::Items {

REGISTER_CLASS(GameItemSkinVN);

void GameItemSkinVN::Describe(TypeBuilder<GameItemSkinVN>& type) {
    type.Field("Material", &GameItemSkinVN::Material);
    type.Field("Slots", &GameItemSkinVN::Slots);
}

}  // namespace Game::Items

namespace Game::Shop {

void WeaponProfile::Describe(TypeBuilder<WeaponProfile>& type) {
    type.Field("WeaponName", &WeaponProfile::WeaponName);
    type.Field("PlayerWeaponLink", &WeaponProfile::PlayerWeaponLink);
}

void FixPanelRect(Widget& panel) {
    panel.GetTransform().SetLocalScale(Vector3::One);
    panel.SetPivot(FractionOf(Anchor::Center));
    // With anchors on opposite corners the panel's size follows its parent. The zero margin and
    // extra size below then add nothing to it, and the unit scale above keeps the result from
    // being enlarged or shrunk.
    panel.SetAnchors(FractionOf(Anchor::BottomLeft), FractionOf(Anchor::TopRight));
    panel.SetMargin({});
    panel.SetExtraSize({});
    panel.SetPosition({});
}

}  // namespace Game::Shop
