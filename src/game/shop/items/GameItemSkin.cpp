/*
 * Describes what the hero can wear. Slots, related abilities and stat attributes belong to the
 * shared base, to which accessories add a model and clothes add materials, a mesh and accompanying
 * accessories.
 */
#include "game/shop/items/GameItemSkin.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Essentials.h"
#include "game/shop/items/GameItemAbility.h"

using namespace Engine;

namespace Game::Items {

REGISTER_CLASS(GameItemSkin);

void GameItemSkin::Describe(TypeBuilder<GameItemSkin>& type) {
    type.Inherits<GameItem>();
    type.Field("OccupiedSlots", &GameItemSkin::OccupiedSlots);
    type.Field("RelatedAbilitys", &GameItemSkin::RelatedAbilitys);
    type.Field("StatAttributes", &GameItemSkin::StatAttributes);
}

REGISTER_CLASS(GameItemAccessory);

void GameItemAccessory::Describe(TypeBuilder<GameItemAccessory>& type) {
    type.Inherits<GameItemSkin>();
    type.Field("ModelPrefab", &GameItemAccessory::ModelPrefab);
}

bool GameItemAccessory::SameParametrWithOther(const ItemParameters& values) const {
    // The model is converted to the variant's reference type for templates, because variants
    // holding different alternatives never compare equal.
    return BeginsWith(values, Ref<const Object>(ModelPrefab));
}

REGISTER_CLASS(GameItemClothes);

// Clothes inherit the base answer of false for look-ups by values, so unlike accessories they are
// not found that way.
void GameItemClothes::Describe(TypeBuilder<GameItemClothes>& type) {
    type.Inherits<GameItemSkin>();
    type.Field("SkinMaterials", &GameItemClothes::SkinMaterials);
    type.Field("SkinMesh", &GameItemClothes::SkinMesh);
    type.Field("RelatedAccesories", &GameItemClothes::RelatedAccesories);
    type.Field("HideByDefault", &GameItemClothes::HideByDefault);
}

}  // namespace Game::Items
