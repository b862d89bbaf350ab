#pragma once

#include <unordered_set>

#include "engine/scene/Component.h"
#include "game/pickups/PickupTypes.h"

namespace Engine {
class SoundClip;
}  // namespace Engine

namespace Game::Weapons {
enum class AmmoTypes;
}  // namespace Game::Weapons

namespace Game::PickUps {

class PickUp;

/// Drops pickups in the world, at most `MaxPlacedPickups` at a time, and remembers which were taken.
class PickUpManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PickUpManager>& type);

    static constexpr int MaxPlacedPickups = 20;
    static inline int MinMoney = 80;
    static inline int MaxMoney = 120;

    /// Throws when there is none.
    static Engine::Ref<PickUpManager> Instance();

    Engine::List<Engine::Ref<PickUp>> Pickups;  ///< the templates of all kinds
    Engine::Ref<Engine::SoundClip> MoneyPickupSound;
    Engine::Ref<Engine::SoundClip> BulletsPickupSound;
    Engine::Ref<Engine::SoundClip> HealthPackPickupSound;
    Engine::Ref<Engine::SoundClip> QuestItemPickupSound;
    Engine::Ref<Engine::SoundClip> WeaponItemPickupSound;
    Engine::Ref<Engine::SoundClip> CollectionItemPickupSound;

    // Each throws when `Pickups` has no template for what is asked.
    void GenerateMoneyOnPoint(Engine::Vector3 point);
    void GenerateBulletsOnPoint(Engine::Vector3 point, Weapons::AmmoTypes bulletType);
    void GenerateEnergyOnPoint(Engine::Vector3 point);
    void GenerateHealthPackOnPoint(Engine::Vector3 point, HealthPackType packType);

    /// Whether it was taken or pushed out by newer ones, rather than left behind.
    bool PickupWasTaked(Engine::Ref<PickUp> pickup) const;

    // For pickups on their way back to the pool.
    void RecordTaken(PickUp& pickup);
    void RecordLeftBehind(PickUp& pickup);

protected:
    void OnCreate() override;

private:
    template <class KindOfPickup>
    Engine::List<Engine::Ref<KindOfPickup>> TemplatesOf() const;

    void PlacePickupPrefab(Engine::Ref<PickUp> prefab, Engine::Vector3 point);
    Engine::Ref<Engine::SoundClip> SoundOf(PickupType kind) const;

    static inline Engine::Ref<PickUpManager> instance;

    Engine::List<Engine::Ref<PickUp>> dropedPickup;  ///< oldest first
    std::unordered_set<Engine::ObjectId> takedPickup;
};

}  // namespace Game::PickUps
