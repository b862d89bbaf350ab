/*
 * Moves the one static loadout between memory and the profile store, under a single key. Loading
 * replaces it with the stored record, or with a new one when none can be read, and saving writes
 * whatever it holds at that moment. These functions are static and do not use the component's
 * instance, which is set on creation.
 */
#include "game/shop/loadout/PlayerStoreProfile.h"

#include "engine/scene/Essentials.h"
#include "game/combat/slots/WeaponController.h"
#include "game/core/CoreLinks.h"
#include "game/core/profile/BaseProfile.h"

using namespace Engine;

namespace Game::Shop {

namespace {

/// Null when there is none, or none that can be read.
std::shared_ptr<Loadout> ReadStoredLoadout() {
    try {
        return BaseProfile::GetValue<std::shared_ptr<Loadout>>(PlayerStoreProfile::loadoutSavingKey);
    } catch (const Error&) {
        // A record that cannot be read counts as absent, so the load goes on with a new loadout.
        return nullptr;
    }
}

const bool isLoadoutLinked = CoreLinks::Register(
    [](CoreLinks& links) { links.ResetProgress[ProgressOwner::Loadout] = &PlayerStoreProfile::ClearLoadout; });

}  // namespace

REGISTER_CLASS(PlayerStoreProfile);

void PlayerStoreProfile::Describe(TypeBuilder<PlayerStoreProfile>& type) {
    type.Field("weaponController", &PlayerStoreProfile::weaponController);
    type.State("CurrentLoadout", &CurrentLoadout);
}

Ref<PlayerStoreProfile> PlayerStoreProfile::Instance() {
    if (!instance) {
        throw Error("PlayerStoreProfile is not initialized");
    }
    return instance;
}

void PlayerStoreProfile::OnCreate() {
    instance = this;
}

void PlayerStoreProfile::LoadLoadout() {
    const std::shared_ptr<Loadout> stored = ReadStoredLoadout();
    if (!stored) {
        Log::Warning("Cant find saved loadout. Creating new one.");
    }
    CurrentLoadout = stored ? *stored : Loadout();
    // A stored record may lack the keys of some slots, and IDInSkinSlot expects to find each of
    // them.
    CurrentLoadout.FillGaps();
}

void PlayerStoreProfile::SaveLoadout() {
    BaseProfile::StoreValue(CurrentLoadout, loadoutSavingKey);
}

void PlayerStoreProfile::ClearLoadout() {
    BaseProfile::ClearValue(loadoutSavingKey);
}

}  // namespace Game::Shop
