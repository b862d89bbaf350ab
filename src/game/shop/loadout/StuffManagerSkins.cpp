// The part of StuffManager that dresses the hero.

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Essentials.h"
#include "game/character/progress/UpgradeList.h"
#include "game/core/utilities/Utils.h"
#include "game/shop/items/GameItemAbility.h"
#include "game/shop/items/GameItemSkin.h"
#include "game/shop/items/ItemsManager.h"
#include "game/shop/loadout/PlayerStoreProfile.h"
#include "game/shop/loadout/StuffHelper.h"
#include "game/shop/loadout/StuffManager.h"

using namespace Engine;

namespace Game::Items {

namespace {

// Hands out a reference, so filling slots through it changes the profile's current loadout itself
// and not a copy.
Shop::Loadout& WornLoadout() {
    return Shop::PlayerStoreProfile::CurrentLoadout;
}

// Callers must test the result: an empty slot has the ID 0, and an item of another kind than the
// one asked for gives none either.
template <class Kind>
Ref<Kind> CatalogueItem(int id) {
    return ItemsManager::Instance()->GetItem(id).As<Kind>();
}

void ShowMaterial(SkinnedMeshRenderer& renderer, const GameItemClothes& clothes) {
    renderer.SetEnabled(true);
    renderer.SetMaterials(clothes.SkinMaterials);
}

// Shows the clothes in each slot that they occupy. A model need not have a renderer for every
// slot, and those without one are passed over.
void WearClothes(const StuffHelper& helper, const GameItemClothes& clothes) {
    for (const SkinSlot slot : clothes.OccupiedSlots) {
        if (const auto renderer = helper.SlotRenderers.GetRenderer(slot)) {
            ShowMaterial(*renderer, clothes);
        }
    }
}

/// Default clothes bring one mesh for all their slots, which the first slot's renderer shows.
void WearDefaultClothes(const StuffHelper& helper, const GameItemClothes& clothes) {
    for (const SkinSlot slot : clothes.OccupiedSlots) {
        const auto renderer = helper.SlotRenderers.GetRenderer(slot);
        if (!renderer) {
            continue;
        }
        // With two occupied slots, the first one's renderer gets the mesh and the second one's is
        // switched off, since the mesh covers both. With `HideByDefault` both are switched off.
        if (slot == clothes.OccupiedSlots.front() && !clothes.HideByDefault) {
            renderer->Mesh = clothes.SkinMesh;
            ShowMaterial(*renderer, clothes);
        } else {
            renderer->SetEnabled(false);
        }
    }
}

void ClotheAnAccessory(const GameItemAccessory& accessory, Transform& placeholder) {
    if (!accessory.ModelPrefab) {
        Log::Error("Accesorry model doesn't exist.");
        return;
    }
    SceneObject& model = Instantiate(*accessory.ModelPrefab, placeholder);
    model.GetTransform().SetLocalPose({});
    // The whole model takes the placeholder's layer, so that it is treated like the body that it
    // hangs on.
    model.SetLayerOfAll(placeholder.GetObject().Layer());
}

// Rebuilds the placeholder from nothing, so an empty slot ends up bare and a repeated call doesn't
// pile up models.
void UpdateOneAccesory(Transform& placeholder, const Shop::Loadout& loadout, SkinSlot slot) {
    ExtensionMethods::DestroyChildrens(placeholder);
    const auto accessory = CatalogueItem<GameItemAccessory>(loadout.IDInSkinSlot(slot));
    // An accessory may occupy several slots but is built once, in its first. One that holds
    // `LeftPalm` and then `RightPalm` is built at the left palm only.
    if (accessory && accessory->OccupiedSlots.front() == slot) {
        ClotheAnAccessory(*accessory, placeholder);
    }
}

}  // namespace

int StuffManager::IDInSkinSlot(SkinSlot slot) const {
    return WornLoadout().IDInSkinSlot(slot);
}

Ref<GameItem> StuffManager::ItemInSkinSlot(SkinSlot slot) const {
    return CatalogueItem<GameItem>(IDInSkinSlot(slot));
}

// Works as a toggle: choosing a worn skin takes it off along with its abilities. With `instantly`
// it is put on in either case.
void StuffManager::ProceedSkin(Ref<GameItemSkin> skin, bool instantly) {
    if (AlredyEquiped(skin) && !instantly) {
        UnequipSkin(skin, true, false);
    } else {
        EquipSkin(skin, false);
    }
}

// Frees the slots, fills them, adds the related accessories and only then dresses the models, so
// that they are built from the finished loadout.
void StuffManager::EquipSkin(Ref<GameItemSkin> skin, bool silent) {
    for (const SkinSlot slot : skin->OccupiedSlots) {
        // A worn skin leaves all its slots, even those that the new one doesn't need. If it covers
        // two and the new skin takes one, the other becomes empty. The skin itself is exempt, or
        // putting it on again would first strip its abilities.
        if (const auto worn = ItemInSkinSlot(slot).As<GameItemSkin>(); worn && worn != skin) {
            UnequipSkin(worn, true, true);
        }
    }
    WornLoadout().FillSkinSlots(skin->OccupiedSlots, skin->ID);
    if (const auto clothes = skin.As<GameItemClothes>()) {
        for (const Ref<GameItemAccessory>& accessory : clothes->RelatedAccesories) {
            // Silent, because the outer call dresses the models once for the whole set. A related
            // accessory must not share a slot with these clothes, or this call would take them off
            // again.
            EquipSkin(accessory, true);
        }
    }
    if (!silent) {
        DressHeroAndRagdoll();
    }
    Shop::PlayerStoreProfile::SaveLoadout();
}

// Clears the loadout first and dresses the models afterwards, because dressing reads the loadout
// to decide where default clothes show. The loadout is saved even when the change is silent.
void StuffManager::UnequipSkin(Ref<GameItemSkin> skin, bool withAbilities, bool silent) {
    // A related skin may have been replaced since, and its successor stays on.
    for (const SkinSlot slot : skin->OccupiedSlots) {
        if (IDInSkinSlot(slot) == skin->ID) {
            WornLoadout().FillSkinSlots({slot}, 0);
        }
    }
    if (const auto clothes = skin.As<GameItemClothes>()) {
        for (const Ref<GameItemAccessory>& accessory : clothes->RelatedAccesories) {
            // Accessories that came with the clothes leave with them, silently, so that the models
            // are dressed just once, below.
            UnequipSkin(accessory, true, true);
        }
    }
    if (!silent) {
        DressHeroAndRagdoll();
    }
    if (withAbilities) {
        for (const Ref<GameItemAbility>& ability : skin->RelatedAbilitys) {
            // The skin is already off, so the ability is told not to take off skins in its turn.
            UnequipAbility(ability, false);
        }
    }
    Shop::PlayerStoreProfile::SaveLoadout();
}

// Keeps the ragdoll looking like the hero. Should there be no helper for the ragdoll, the update
// methods fall back to the hero's, who is then simply dressed a second time.
void StuffManager::DressHeroAndRagdoll() const {
    for (const Ref<StuffHelper>& helper : {CurrentHelper(), CurrentHelperRagdoll()}) {
        UpdateAllAccesories(helper);
        UpdateClothes(helper);
    }
}

List<Ref<GameItem>> StuffManager::GetSkinConflicts(Ref<GameItem> item) const {
    const auto skin = item.As<GameItemSkin>();
    if (!skin) {
        Log::Warning("Trying to proceed unknown item as skin or accessory.");
        return {};
    }
    List<Ref<GameItem>> conflicts;
    // Starts at 1 because replacing what is in the main slot is an expected swap. For a skin in
    // `Hat` and `Mask`, a worn skin whose main slot is `Mask` is a conflict, but one whose main
    // slot is `Hat` is not.
    for (int index = 1; index < skin->OccupiedSlots.Count(); ++index) {
        const auto worn = ItemInSkinSlot(skin->OccupiedSlots[index]).As<GameItemSkin>();
        if (worn && worn->OccupiedSlots.front() != skin->OccupiedSlots.front()) {
            conflicts.push_back(worn);
        }
    }
    return conflicts;
}

// The old bonuses are reset first, so the method can be called repeatedly without adding them up
// twice. Bonuses on one stat are summed: 5 from one skin and 10 from another give 15. A stat
// without a row in the table is ignored.
void StuffManager::CalculateBonusStats(Ref<Character::UpgradeList> upgradeValues) const {
    upgradeValues->ResetBonusValues();
    for (const int id : WornLoadout().GetEquipedSkinIDs()) {
        const auto skin = CatalogueItem<GameItemSkin>(id);
        if (!skin) {
            continue;
        }
        for (const Character::StatAttribute& bonus : skin->StatAttributes) {
            if (Character::StatsMas* row = upgradeValues->GetStatMas(bonus.StatType())) {
                row->bonusvalue += bonus.GetStatValue();
            }
        }
    }
}

// Shows worn clothes first, then default ones where nothing is worn. Passing another loadout
// dresses the model in it without changing the current one.
void StuffManager::UpdateClothes(Ref<StuffHelper> helper, const Shop::Loadout* loadout) const {
    const StuffHelper& model = helper ? *helper : *CurrentHelper();
    const Shop::Loadout& outfit = loadout ? *loadout : WornLoadout();
    for (const int id : outfit.GetEquipedSkinIDs()) {
        if (const auto clothes = CatalogueItem<GameItemClothes>(id)) {
            WearClothes(model, *clothes);
        }
    }
    const auto isEmpty = [&](SkinSlot slot) { return outfit.IDInSkinSlot(slot) == 0; };
    for (const Ref<GameItemClothes>& clothes : model.DefaultClotheses) {
        // Default clothes need all their slots empty. If they cover two and something is worn in
        // one of them, they are left out altogether, as their single mesh can't be shown in part.
        if (std::ranges::all_of(clothes->OccupiedSlots, isEmpty)) {
            WearDefaultClothes(model, *clothes);
        }
    }
}

void StuffManager::UpdateAllAccesories(Ref<StuffHelper> helper, const Shop::Loadout* loadout) const {
    // Each slot clears its placeholder first, so where two slots share one, the later of them shows.
    constexpr SkinSlot AccessorySlots[] = {SkinSlot::Hat,          SkinSlot::Mask,          SkinSlot::Glass,
                                           SkinSlot::LeftBracelet, SkinSlot::RightBracelet, SkinSlot::LeftHuckle,
                                           SkinSlot::RightHuckle,  SkinSlot::LeftPalm,      SkinSlot::RightPalm,
                                           SkinSlot::LeftToe,      SkinSlot::RightToe};
    const StuffHelper& model = helper ? *helper : *CurrentHelper();
    for (const SkinSlot slot : AccessorySlots) {
        // A model without a placeholder for the slot just doesn't show that accessory.
        if (const Ref<Transform> placeholder = model.GetPlaceholder(slot)) {
            UpdateOneAccesory(*placeholder, loadout ? *loadout : WornLoadout(), slot);
        }
    }
}

// Changes the model only. The loadout keeps its entry, so the next `UpdateClothes` shows worn
// clothes here again. Unlike the update methods, this one has no fallback and needs a helper.
void StuffManager::ClearSkinSlot(SkinSlot slot, Ref<StuffHelper> helper) const {
    if (const auto renderer = helper->SlotRenderers.GetRenderer(slot)) {
        renderer->SetEnabled(false);
    }
}

}  // namespace Game::Items
