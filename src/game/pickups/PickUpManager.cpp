/*
 * Places copies of template pickups from the pool and keeps two records: a list of the dropped
 * copies still lying about, and a set of ids that count as taken. Placing a copy adds it to the
 * list and clears its id from the set; a take or a push-out does the reverse, and being left
 * behind clears both. The core link answers from that set. The instance must have been created
 * before a pickup is placed, taken or asked about.
 */
#include "game/pickups/PickUpManager.h"

#include "engine/audio/SoundClip.h"
#include "engine/scene/Essentials.h"
#include "game/character/WeaponKinds.h"
#include "game/core/CoreLinks.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/pickups/SupplyPickups.h"

using namespace Engine;

namespace Game::PickUps {

// The link takes a plain scene object, so its caller needs no knowledge of pickups. An object
// without a pickup on it answers false before the manager is asked for.
static const bool isTakingLinked = CoreLinks::Register([](CoreLinks& links) {
    links.PickupWasTaken = [](SceneObject& copy) {
        const Ref<PickUp> pickup = copy.Find<PickUp>();
        return pickup && PickUpManager::Instance()->PickupWasTaked(pickup);
    };
});

void PickUpManager::Describe(TypeBuilder<PickUpManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("Pickups", &PickUpManager::Pickups);
    type.Field("MoneyPickupSound", &PickUpManager::MoneyPickupSound);
    type.Field("BulletsPickupSound", &PickUpManager::BulletsPickupSound);
    type.Field("HealthPackPickupSound", &PickUpManager::HealthPackPickupSound);
    type.Field("QuestItemPickupSound", &PickUpManager::QuestItemPickupSound);
    type.Field("WeaponItemPickupSound", &PickUpManager::WeaponItemPickupSound);
    type.Field("CollectionItemPickupSound", &PickUpManager::CollectionItemPickupSound);
    type.State("dropedPickup", &PickUpManager::dropedPickup);
    type.Method("GenerateMoneyOnPoint", &PickUpManager::GenerateMoneyOnPoint);
    type.Method("GenerateBulletsOnPoint", &PickUpManager::GenerateBulletsOnPoint);
    type.Method("GenerateEnergyOnPoint", &PickUpManager::GenerateEnergyOnPoint);
    type.Method("GenerateHealthPackOnPoint", &PickUpManager::GenerateHealthPackOnPoint);
}
REGISTER_CLASS(PickUpManager);

Ref<PickUpManager> PickUpManager::Instance() {
    if (!instance) {
        throw Error("PickUpManager is not initialized");
    }
    return instance;
}

void PickUpManager::OnCreate() {
    instance = this;
}

// Keeps the order of `Pickups`, which matters to callers that take the first or the last match.
template <class KindOfPickup>
List<Ref<KindOfPickup>> PickUpManager::TemplatesOf() const {
    List<Ref<KindOfPickup>> found;
    for (const Ref<PickUp>& prefab : Pickups) {
        if (const Ref<KindOfPickup> ofKind = prefab.As<KindOfPickup>()) {
            found.push_back(ofKind);
        }
    }
    return found;
}

void PickUpManager::GenerateMoneyOnPoint(Vector3 point) {
    const auto prefabs = TemplatesOf<MoneyPickup>();
    if (prefabs.empty()) {
        throw Error("Pickup Money not assigned!");
    }
    PlacePickupPrefab(prefabs.front(), point);
}

void PickUpManager::GenerateEnergyOnPoint(Vector3 point) {
    const auto prefabs = TemplatesOf<EnergyPickup>();
    if (prefabs.empty()) {
        throw Error("Pickup Energy not assigned!");
    }
    // Where several energy templates are listed the last one is used, while money uses the first.
    PlacePickupPrefab(prefabs.back(), point);
}

void PickUpManager::GenerateBulletsOnPoint(Vector3 point, Weapons::AmmoTypes bulletType) {
    const auto prefabs = TemplatesOf<BulletsPickup>();
    const auto* prefab = prefabs.FindIf([&](Ref<BulletsPickup> bullets) { return bullets->BulletType == bulletType; });
    if (!prefab) {
        throw Error("Pickup bullets for weapon {} not assigned!", EnumName(bulletType));
    }
    PlacePickupPrefab(*prefab, point);
}

void PickUpManager::GenerateHealthPackOnPoint(Vector3 point, HealthPackType packType) {
    if (packType == HealthPackType::Random) {
        // `Small` to `Large` are 0 to 2 and the integer upper bound is exclusive, hence a range of
        // 0 to 3. `Random` itself is -1 and cannot be drawn.
        packType = static_cast<HealthPackType>(Random::Range(0, static_cast<int>(HealthPackType::Large) + 1));
    }
    const auto prefabs = TemplatesOf<HealthPickup>();
    const auto* prefab = prefabs.FindIf([&](Ref<HealthPickup> pack) { return pack->HealthPackType == packType; });
    if (!prefab) {
        throw Error("Pickup for Helathpack type of {} not assigned!", EnumName(packType));
    }
    PlacePickupPrefab(*prefab, point);
}

void PickUpManager::PlacePickupPrefab(Ref<PickUp> prefab, Vector3 point) {
    // The new copy is fetched before the oldest goes back, so the pool cannot hand out the very
    // one about to be pushed out.
    const Ref<PickUp> pickup = PoolManager::Instance()->GetFromPool(prefab, point);
    // With 20 on the list, one leaves before the next is added, so the count goes from 20 to 19
    // and back to 20.
    if (dropedPickup.Count() >= MaxPlacedPickups) {
        const Ref<PickUp> oldest = dropedPickup.front();
        dropedPickup.RemoveAt(0);
        takedPickup.insert(oldest.Id());
        PoolManager::Instance()->ReturnToPool(oldest);
    }
    dropedPickup.push_back(pickup);
    // Pooled copies keep their id from one use to the next, so an earlier take must be forgotten
    // here or the fresh copy would count as taken.
    takedPickup.erase(pickup.Id());
}

bool PickUpManager::PickupWasTaked(Ref<PickUp> pickup) const {
    return takedPickup.contains(pickup.Id());
}

void PickUpManager::RecordTaken(PickUp& pickup) {
    if (const Ref<SoundClip> sound = SoundOf(pickup.Kind())) {
        PointSoundManager::Instance()->PlayCustomClipAtPoint(pickup.GetTransform().Position(), sound);
    }
    takedPickup.insert(pickup.Id());
    dropedPickup.Remove(&pickup);
}

void PickUpManager::RecordLeftBehind(PickUp& pickup) {
    // A copy that a respawn point has reused may still be on record from an earlier take.
    takedPickup.erase(pickup.Id());
    dropedPickup.Remove(&pickup);
}

Ref<SoundClip> PickUpManager::SoundOf(PickupType kind) const {
    switch (kind) {
        case PickupType::Money:
            return MoneyPickupSound;
        case PickupType::Bullets:
            return BulletsPickupSound;
        case PickupType::HealthPack:
            return HealthPackPickupSound;
        case PickupType::QuestItem:
            return QuestItemPickupSound;
        case PickupType::Collection:
            return CollectionItemPickupSound;
        // Energy and weapon pickups have no clip here; a weapon plays its own while it is being
        // taken.
        default:
            return nullptr;
    }
}

}  // namespace Game::PickUps
