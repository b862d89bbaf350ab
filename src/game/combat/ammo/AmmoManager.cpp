/*
 * Gathers the containers below it once, then finds them by kind or by item and adds stacks to
 * them. The lookups call Init themselves, so no caller has to do so first. Stacks for a container
 * that exists are saved at once, and the ammo text is refreshed when the gun in hand fires that
 * kind.
 */
#include "game/combat/ammo/AmmoManager.h"

#include "engine/scene/Essentials.h"
#include "game/combat/HeroAccess.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/shop/items/GameItemAmmo.h"

using namespace Engine;

namespace Game::Weapons {

namespace {

void AddStack(JointAmmoContainer& container) {
    // A reserve of 40 and a stack of 30 make 70; no upper limit is applied here.
    container.SetAmmoCount(container.AmmoCount() + container.GameItemAmmo->ShopVariables.PerStackAmount);
}

/// Rounds that are granted are stored at once, so that a game killed right after keeps them.
void AddStoredStack(JointAmmoContainer& container) {
    AddStack(container);
    container.SaveAmmo();
}

}  // namespace

void AmmoManager::Describe(TypeBuilder<AmmoManager>& type) {
    type.State("ammoContainers", &AmmoManager::ammoContainers);
    type.Method("AddAmmo", &AmmoManager::AddAmmo);
}
REGISTER_CLASS(AmmoManager);

Ref<AmmoManager> AmmoManager::Instance() {
    // Serves callers that come before OnCreate has run. While none is found, each call searches
    // again.
    if (!instance) {
        instance = FindInScene<AmmoManager>();
    }
    return instance;
}

void AmmoManager::Init() {
    // The flag is raised before the containers are read, so a call that comes back here during
    // their update returns at once.
    if (std::exchange(inited, true)) {
        return;
    }
    ammoContainers = FindAllInChildren<JointAmmoContainer>();
    for (const Ref<JointAmmoContainer>& container : ammoContainers) {
        container->UpdateAmmo();
    }
}

Ref<JointAmmoContainer> AmmoManager::GetContainer(AmmoTypes ammoType) {
    Init();
    const Ref<JointAmmoContainer>* found = ammoContainers.FindIf(
        [=](const Ref<JointAmmoContainer>& container) { return container->GameItemAmmo->AmmoType == ammoType; });
    return found ? *found : nullptr;
}

void AmmoManager::AddContainer(Ref<Items::GameItemAmmo> ammoItem) {
    Init();
    const Ref<JointAmmoContainer>* found = ammoContainers.FindIf(
        [&](const Ref<JointAmmoContainer>& container) { return container->GameItemAmmo->ID == ammoItem->ID; });
    if (found) {
        AddStoredStack(**found);
    } else {
        CreateContainer(ammoItem);
    }
}

void AmmoManager::CreateContainer(Ref<Items::GameItemAmmo> ammoItem) {
    // GetContainer answers with one container for a kind, so a second of the same kind would be
    // out of its reach.
    if (GetContainer(ammoItem->AmmoType)) {
        return;
    }
    auto& container = SceneObject::Create(EnumName(ammoItem->AmmoType), GetTransform()).Add<JointAmmoContainer>();
    // The item must be set before the stack is added, because the size of the stack is read from
    // it.
    container.GameItemAmmo = ammoItem;
    AddStack(container);
    ammoContainers.push_back(container);
}

void AmmoManager::AddAmmo(AmmoTypes ammoType) {
    if (ammoType == AmmoTypes::None) {
        return;
    }
    if (const Ref<JointAmmoContainer> container = GetContainer(ammoType)) {
        AddStoredStack(*container);
    }
    // The text shows the gun in hand, so other kinds need no refresh. A weapon found here came
    // from the controller, which is why that is used unchecked.
    if (const Ref<RangedWeapon> gun = HeroWeapon().As<RangedWeapon>(); gun && gun->AmmoType == ammoType) {
        HeroWeaponController()->UpdateAmmoText(gun);
    }
}

void AmmoManager::UpdateAmmo(AmmoTypes ammoType) {
    if (const Ref<JointAmmoContainer> container = GetContainer(ammoType)) {
        container->UpdateAmmo();
    }
}

}  // namespace Game::Weapons
