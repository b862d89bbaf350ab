#pragma once

#include "game/character/progress/StatAttribute.h"
#include "game/shop/items/GameItem.h"
#include "game/shop/items/SkinSlot.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Game::Items {

class GameItemAbility;

/// Something that the hero wears.
class GameItemSkin : public GameItem {
public:
    static void Describe(Engine::TypeBuilder<GameItemSkin>& type);

    Engine::List<SkinSlot> OccupiedSlots;                        ///< the first is its main slot
    Engine::List<Engine::Ref<GameItemAbility>> RelatedAbilitys;  ///< unequipped when it is taken off
    Engine::List<Character::StatAttribute> StatAttributes;
};

/// A model that is fixed to the placeholder of its main slot.
class GameItemAccessory final : public GameItemSkin {
public:
    static void Describe(Engine::TypeBuilder<GameItemAccessory>& type);

    Engine::Ref<Engine::SceneObject> ModelPrefab;  ///< a template

    bool SameParametrWithOther(const ItemParameters& values) const override;
};

/// Materials for the renderers of its slots.
class GameItemClothes final : public GameItemSkin {
public:
    static void Describe(Engine::TypeBuilder<GameItemClothes>& type);

    Engine::List<Engine::Ref<Engine::Material>> SkinMaterials;       ///< material i for part i of each mesh
    Engine::Ref<Engine::Mesh> SkinMesh;                              ///< used only for a model's default clothes
    Engine::List<Engine::Ref<GameItemAccessory>> RelatedAccesories;  ///< put on and taken off with it
    bool HideByDefault = false;                                      ///< as default clothes, it leaves its slot bare
};

}  // namespace Game::Items
