#pragma once

#include "game/pickups/PickupTypes.h"
#include "game/quest/achievements/Achievement.h"

namespace Game::Vehicle {
enum class VehicleList;
}  // namespace Game::Vehicle

namespace Game::Quests {

/// Kill ten people.
class KillAchievement final : public Achievement {
public:
    void NpcKilledEvent(Engine::Vector3 position, Factions::Faction npcFaction, EntityRef victim,
                        EntityRef killer) override;

protected:
    int InitialTarget() const override { return 10; }
};

/// Die five times.
class DieAchievment final : public Achievement {
public:
    void PlayerDeadEvent(DethType /*type*/) override { CountOne(); }

protected:
    int InitialTarget() const override { return 5; }
};

/// Reach level five.
class GetLevellAchievement final : public Achievement {
public:
    void GetLevelEvent(int level) override { Advance(level); }

protected:
    int InitialTarget() const override { return 5; }
};

/// Buy three things.
class GetStoreAchievement final : public Achievement {
public:
    void GetShopEvent() override { CountOne(); }

protected:
    int InitialTarget() const override { return 3; }
};

/// Sink a tank.
class DrownTankAchievement final : public Achievement {
public:
    void VehicleDrawingEvent(VehicleRef vehicle) override;
};

/// Get into one of each of these models.
class CarThiefAchievement final : public Achievement {
public:
    static void Describe(Engine::TypeBuilder<CarThiefAchievement>& type);

    Engine::List<Vehicle::VehicleList> vehicleList;  ///< from `Init` on, follows what is still missing
    Engine::List<Vehicle::VehicleList> carsYouNeed;  ///< those still missing

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(VehicleRef vehicle) override;

protected:
    int InitialTarget() const override { return carsYouNeed.Count(); }
};

/// Die in each of these ways.
class SuicideAchievment final : public Achievement {
public:
    static void Describe(Engine::TypeBuilder<SuicideAchievment>& type);

    Engine::List<DethType> DeathList;     ///< the ways of dying, as authored; the count comes from `deathYouNeed`
    Engine::List<DethType> deathYouNeed;  ///< those still missing

    void SaveAchiev() override;
    void LoadAchiev() override;
    void PlayerDeadEvent(DethType type) override;

protected:
    int InitialTarget() const override { return deathYouNeed.Count(); }
};

/// Spend ten minutes in taxis. Its counter is in seconds, and passes the target long before that.
class TaxiDriverAchievement final : public Achievement {
public:
    static void Describe(Engine::TypeBuilder<TaxiDriverAchievement>& type);

    static constexpr int SecondsToDrive = 600;

    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(VehicleRef vehicle) override;
    void GetOutVehicleEvent(VehicleRef /*vehicle*/) override { isDriving = false; }
    void PlayerDeadEvent(DethType /*type*/) override { isDriving = false; }

    /// Whole minutes driven of the ten; the counter holds the seconds.
    Progress ShownProgress() const override { return {achiveParams.achiveCounter / 60, SecondsToDrive / 60, " min"}; }

protected:
    int InitialTarget() const override { return 150; }
    void OnAfterFrame() override;

private:
    float timeLeft = SecondsToDrive;
    bool isDriving = false;
};

/// The base of the achievements for finding a whole collection.
class CollectionAchievement : public Achievement {
public:
    static void Describe(Engine::TypeBuilder<CollectionAchievement>& type);

    PickUps::CollectionTypes collectionType;

    void PickUpCollectionEvent(const std::string& collectionName) override;

protected:
    explicit CollectionAchievement(PickUps::CollectionTypes collection) : collectionType(collection) {}
    void OnStart() override;

private:
    void ReadProgress();
};

class GetDorvicCollectionAchievement final : public CollectionAchievement {
public:
    GetDorvicCollectionAchievement() : CollectionAchievement(PickUps::CollectionTypes::Dorvic) {}
};

class GetKestrovaCollectionAchievement final : public CollectionAchievement {
public:
    GetKestrovaCollectionAchievement() : CollectionAchievement(PickUps::CollectionTypes::Kestrova) {}
};

class GetOrvellaCollectionAchievement final : public CollectionAchievement {
public:
    GetOrvellaCollectionAchievement() : CollectionAchievement(PickUps::CollectionTypes::Orvella) {}
};

}  // namespace Game::Quests
