/*
 * Stands in for the person at the wheel, so that hits on the driver reach the right one. `Init`
 * copies his health figures and takes over his defence and faction; `OnHit` then passes the hero's
 * damage to the hero himself and keeps an NPC's here, and `OnDie` tells the matching side.
 */
#include "game/npc/status/DriverStatus.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/core/pools/PoolManager.h"
#include "game/factions/FactionsManager.h"
#include "game/traffic/drivers/DummyDriver.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Enemy {

REGISTER_CLASS(DriverStatus);

void DriverStatus::Describe(TypeBuilder<DriverStatus>& type) {
    type.Inherits<HitEntity>();
    type.Property("IsPlayer", &DriverStatus::IsPlayer);
    type.Property("InArmoredVehicle", &DriverStatus::InArmoredVehicle);
}

void DriverStatus::Init(Ref<SceneObject> driver, bool isVulnerable) {
    Initialization(true, true);
    KilledByAbillity = Shop::WeaponNameList::None;
    inArmoredVehicle = !isVulnerable;
    // The `DummyDriver` takes precedence, and the hero is looked for only without one. Both are
    // set anew each time, as the object is pooled.
    dummyDriver = driver->Find<Vehicle::DummyDriver>();
    playerScript = dummyDriver ? nullptr : driver->Find<Character::Player>();
    isPlayer = static_cast<bool>(playerScript);
    if (dummyDriver) {
        StandInFor(*dummyDriver->DriverNPC->Find<HitEntity>());
    } else if (playerScript) {
        StandInFor(*playerScript);
    }
}

void DriverStatus::StandInFor(const HitEntity& entity) {
    // Only the numbers are copied, so damage to an NPC driver lowers this health and not that of
    // the NPC behind him.
    Health->Max = entity.Health->Max;
    Health->Current = entity.Health->Current;
    Defence = entity.Defence;
    Faction = entity.Faction;
}

void DriverStatus::OnHit(Character::DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos,
                         Vector3 hitVector, float defenceReduction) {
    // An armoured vehicle stops everything but `Instant` damage, except for a hero who is a
    // transformer: he is hit as if there were no armour. A shielded hit is not reported as an
    // attack either.
    const bool isHisOwnCar = isPlayer && playerScript->IsTransformer;
    const bool isShielded = inArmoredVehicle && damageType != Character::DamageType::Instant && !isHisOwnCar;
    if (Dead || isShielded) {
        return;
    }
    if (owner && owner->Faction == Factions::Faction::Player) {
        Factions::FactionsManager::Instance()->PlayerAttackHuman(this);
    }
    if (isPlayer) {
        playerScript->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    } else {
        HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    }
}

void DriverStatus::OnDie() {
    if (Dead) {
        return;
    }
    HitEntity::OnDie();
    if (isPlayer) {
        Character::PlayerInteractionsManager::Instance()->DieInCar();
    } else {
        dummyDriver->DriverDie();
    }
    // Last, after the death has been passed on through the references held here.
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace Game::Enemy
