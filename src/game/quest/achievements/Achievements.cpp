/*
 * Turns events of play into progress for particular achievements. Some count events up to a
 * target, some tick entries off a checklist until it is empty, and some complete on a single
 * event. The taxi achievement measures driving time frame by frame, and the collection
 * achievements copy their numbers from the pick-ups manager. A checklist is stored under a key of
 * its own beside the common state, so the classes that have one extend both saving and loading.
 */
#include "game/quest/achievements/Achievements.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/core/profile/BaseProfile.h"
#include "game/pickups/CollectionPickUpsManager.h"
#include "game/quest/tasks/VehicleMatch.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/VehicleList.h"
#include "game/vehicle/damage/VehicleStatus.h"

using namespace Engine;

namespace Game::Quests {

namespace {

// The suffixes are part of the stored keys: with another suffix, lists saved before would not be
// found and the authored ones would stand again.
constexpr const char* CarsKeySuffix = "CarsList";
constexpr const char* DeathsKeySuffix = "deathYouNeed";

/// An empty array was never stored, or belongs to an achievement that is done; either way the authored list stays.
template <class Entry>
void LoadChecklist(List<Entry>& missing, const std::string& key) {
    // Entries that come back as none are left out, so one that is lost does not cost the player
    // the rest of the list.
    List<Entry> stored;
    for (const std::optional<Entry>& entry : BaseProfile::SalvageArray<Entry>(key)) {
        if (entry) {
            stored.push_back(*entry);
        }
    }
    if (!stored.empty()) {
        missing = std::move(stored);
    }
}

// Counts an entry only if it was still missing, so a repeated car or death changes nothing.
// `missing` is the achievement's own list, already shortened when the save writes it. The empty
// list decides completion, not the target: of three entries, the first two store a step and the
// third completes.
template <class Entry>
void TickOff(Achievement& achievement, List<Entry>& missing, Entry entry) {
    if (missing.Remove(entry)) {
        ++achievement.achiveParams.achiveCounter;
        if (missing.empty()) {
            achievement.AchievComplite();
        } else {
            achievement.StoreProgress();
        }
    }
}

}  // namespace

REGISTER_CLASS(DieAchievment);
REGISTER_CLASS(GetLevellAchievement);
REGISTER_CLASS(GetStoreAchievement);
REGISTER_CLASS(KillAchievement);

// Destroyed vehicles do not count, nor do victims of anyone but the player.
void KillAchievement::NpcKilledEvent(Vector3, Factions::Faction, EntityRef victim, EntityRef killer) {
    if (!victim.Is<Vehicle::VehicleStatus>() && killer.Is<Character::Player>()) {
        CountOne();
    }
}

REGISTER_CLASS(DrownTankAchievement);

// One tank is enough, and the handler does not ask who drove it.
void DrownTankAchievement::VehicleDrawingEvent(VehicleRef vehicle) {
    if (vehicle->GetVehicleType() == Vehicle::VehicleType::Tank) {
        AchievComplite();
    }
}

void CarThiefAchievement::Describe(TypeBuilder<CarThiefAchievement>& type) {
    type.Inherits<Achievement>();
    type.Field("vehicleList", &CarThiefAchievement::vehicleList);
    type.Field("carsYouNeed", &CarThiefAchievement::carsYouNeed);
}
REGISTER_CLASS(CarThiefAchievement);

// `vehicleList` mirrors the cars still missing. It is copied again wherever `carsYouNeed` may have
// changed: here, after loading and after each vehicle entered.
void CarThiefAchievement::Init() {
    Achievement::Init();
    vehicleList = carsYouNeed;
}

// Called through `StoreProgress` or on completion, both writes fall into one group, so the counter
// and the list stay in step.
void CarThiefAchievement::SaveAchiev() {
    Achievement::SaveAchiev();
    BaseProfile::StoreArray(carsYouNeed, achievementName + CarsKeySuffix);
}

void CarThiefAchievement::LoadAchiev() {
    Achievement::LoadAchiev();
    LoadChecklist(carsYouNeed, achievementName + CarsKeySuffix);
    vehicleList = carsYouNeed;
}

void CarThiefAchievement::GetIntoVehicleEvent(VehicleRef vehicle) {
    TickOff(*this, carsYouNeed, NameOf(*vehicle));
    vehicleList = carsYouNeed;
}

void SuicideAchievment::Describe(TypeBuilder<SuicideAchievment>& type) {
    type.Inherits<Achievement>();
    type.Field("DeathList", &SuicideAchievment::DeathList);
    type.Field("deathYouNeed", &SuicideAchievment::deathYouNeed);
}
REGISTER_CLASS(SuicideAchievment);

void SuicideAchievment::SaveAchiev() {
    Achievement::SaveAchiev();
    BaseProfile::StoreArray(deathYouNeed, achievementName + DeathsKeySuffix);
}

void SuicideAchievment::LoadAchiev() {
    Achievement::LoadAchiev();
    LoadChecklist(deathYouNeed, achievementName + DeathsKeySuffix);
}

// Each listed kind of death counts when it first happens; dying the same way again does nothing
// once it is off the list.
void SuicideAchievment::PlayerDeadEvent(DethType type) {
    TickOff(*this, deathYouNeed, type);
}

void TaxiDriverAchievement::Describe(TypeBuilder<TaxiDriverAchievement>& type) {
    type.Inherits<Achievement>();
    type.State("timeLeft", &TaxiDriverAchievement::timeLeft);
    type.State("isDriving", &TaxiDriverAchievement::isDriving);
}
REGISTER_CLASS(TaxiDriverAchievement);

// The time left is the real state, and the counter is derived from it on saving: of 600 seconds to
// drive, 540.5 left gives 60 done. Slightly below zero truncates to 0, so a finished drive stores
// the full count.
void TaxiDriverAchievement::SaveAchiev() {
    achiveParams.achiveCounter = SecondsToDrive - Math::TruncateToInt(timeLeft);
    Achievement::SaveAchiev();
}

// The reverse of saving: 60 done of 600 gives 540 left. The fraction of a second is not kept.
void TaxiDriverAchievement::LoadAchiev() {
    Achievement::LoadAchiev();
    timeLeft = static_cast<float>(SecondsToDrive - achiveParams.achiveCounter);
}

// Getting into any other vehicle stops the clock but keeps the time already driven.
void TaxiDriverAchievement::GetIntoVehicleEvent(VehicleRef vehicle) {
    isDriving = NameOf(*vehicle) == Vehicle::VehicleList::Taxi;
}

void TaxiDriverAchievement::OnAfterFrame() {
    if (!isDriving) {
        return;
    }
    const int secondsLeft = Math::TruncateToInt(timeLeft);
    timeLeft -= Time::Delta();
    if (timeLeft <= 0.0f) {
        // Cleared first, so that the next frame does not complete it again.
        isDriving = false;
        AchievComplite();
    } else if (Math::TruncateToInt(timeLeft) != secondsLeft) {
        StoreProgress();
    }
}

void CollectionAchievement::Describe(TypeBuilder<CollectionAchievement>& type) {
    type.Inherits<Achievement>();
    type.Field("collectionType", &CollectionAchievement::collectionType);
}
REGISTER_CLASS(GetDorvicCollectionAchievement);
REGISTER_CLASS(GetKestrovaCollectionAchievement);
REGISTER_CLASS(GetOrvellaCollectionAchievement);

void CollectionAchievement::OnStart() {
    // By now the collections are set up and the stored state has been loaded, in whichever order that happened.
    ReadProgress();
    // Each element taken reads the numbers anew, so the progress shown keeps up with the
    // collection.
    PickUps::CollectionPickUpsManager::Instance()->OnElementTakenEvent.Connect(this,
                                                                               &CollectionAchievement::ReadProgress);
}

// Both numbers are copied and not counted up, so reading them twice does no harm. Nothing is
// stored or completed here.
void CollectionAchievement::ReadProgress() {
    const PickUps::CollectionPickUpsManager& collections = *PickUps::CollectionPickUpsManager::Instance();
    achiveParams.achiveTarget = collections.TotalOf(collectionType);
    achiveParams.achiveCounter = collections.TakenOf(collectionType);
}

// Completion comes from this event and not from the counter; the collection's name has to equal
// the text of the enumerator.
void CollectionAchievement::PickUpCollectionEvent(const std::string& collectionName) {
    if (collectionName == EnumName(collectionType)) {
        AchievComplite();
    }
}

}  // namespace Game::Quests
