/*
 * Runs the tasks in which the hero looks for something that may be anywhere: quest items, a
 * vehicle or victims. A start hands StartSearch its searches, each a condition with a mark type
 * and count, and they live on one scene object until Finished destroys it. Progress comes not from
 * the searches but from game events, which the tasks filter before they call MoveOn. A massacre
 * also changes shared state, the hero's weapon set and the MassacreTaskActive flag, and its
 * Finished puts both back.
 */
#include "game/quest/tasks/SearchingTasks.h"

#include <limits>
#include <vector>

#include "engine/scene/Essentials.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/player/PlayerManager.h"
#include "game/combat/slots/WeaponController.h"
#include "game/core/pools/SearchProcess.h"
#include "game/factions/FactionsManager.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/pickups/QuestPickUp.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/QuestFile.h"
#include "game/quest/spontaneous/StartSpontaiousQuest.h"
#include "game/shop/items/GameItemWeapon.h"
#include "game/shop/items/ItemsManager.h"
#include "game/traffic/TrafficManager.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/VehicleList.h"
#include "game/vehicle/damage/VehicleStatus.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Quests {

using Character::EntityManager;
using Character::HitEntity;
using PickUps::QuestPickUp;

namespace {

template <class Sought>
std::unique_ptr<ISeachProcess> SearchFor(int markCount, const std::string& markType,
                                         std::function<bool(Sought&)> condition) {
    // The condition lives on inside the process after the start has returned, so callers capture
    // the wanted values by copy.
    auto search = std::make_unique<SearchProcess<Sought>>(std::move(condition));
    search->countMarks = markCount;
    search->markType = markType;
    return search;
}

Ref<Items::GameItemWeapon> CatalogueWeapon(int itemId) {
    return Items::ItemsManager::Instance()->GetItem(itemId).As<Items::GameItemWeapon>();
}

/// Whether a vehicle can still take him somewhere: one that burns is about to blow up under him, and one on its side or
/// its roof has no wheel on the road to drive it by.
bool CanStillBeDriven(Vehicle::DrivableVehicle& vehicle) {
    // The height of the unit up vector is the cosine of the tilt: 1 when upright, 0 on a side, -1
    // on the roof. Above 0.5 means a tilt of less than 60 degrees.
    constexpr float LeastUprightness = 0.5f;
    const Ref<Vehicle::VehicleStatus> status = vehicle.GetVehicleStatus();
    const bool isWhole = !status || (!status->IsDead() && !status->IsBurning());
    return isWhole && vehicle.GetTransform().Up().y > LeastUprightness;
}

void MakePoliceForget() {
    constexpr float RagdollKeepingRadius = 100.0f;
    Factions::FactionsManager& factions = *Factions::FactionsManager::Instance();
    // The change passed is the present value negated, so a standing of -40 is met with +40 and
    // ends at 0.
    factions.ChangePlayerRelations(Factions::Faction::Police,
                                   -factions.GetPlayerRelationsValue(Factions::Faction::Police));
    Traffic::TrafficManager::Instance()->CalmDownCops();
    const Vector3 hero = Character::PlayerInteractionsManager::Instance()->GetPlayerPosition();
    EntityManager::Instance()->ReturnAllLivingRagdollsAroundPoint(hero, RagdollKeepingRadius);
}

}  // namespace

void SearchingTask::StartSearch(std::unique_ptr<ISeachProcess> search) {
    // The first search creates the object and later ones join it, as with the two of
    // CollectItemsTask, so one Destroy ends them all.
    if (!searches) {
        searches = SceneObject::Create("SearchProcessing_" + ShortTypeName(typeid(*this)));
    }
    auto& processing = searches->Add<SearchProcessing>();
    processing.process = std::move(search);
    processing.Init();
}

void SearchingTask::Finished() {
    BaseTask::Finished();
    if (searches) {
        Destroy(std::exchange(searches, nullptr));
    }
}

void CollectItemsTask::Describe(TypeBuilder<CollectItemsTask>& type) {
    type.Inherits<BaseTask>();
    NameForQuestFile(type);
    type.Field("InitialCountToCollect", &CollectItemsTask::InitialCountToCollect);
    type.Field("PickupType", &CollectItemsTask::PickupType);
    type.Field("TargetFaction", &CollectItemsTask::TargetFaction);
    type.Field("MarksCount", &CollectItemsTask::MarksCount);
    type.Field("MarksTypeNPC", &CollectItemsTask::MarksTypeNPC);
    type.Field("MarksTypePickUp", &CollectItemsTask::MarksTypePickUp);
    type.State("itemsCollected", &CollectItemsTask::itemsCollected);
}
REGISTER_CLASS(CollectItemsTask);

void CollectItemsTask::TaskStart() {
    StartSearch(SearchFor<QuestPickUp>(MarksCount, MarksTypePickUp,
                                       [wanted = PickupType](QuestPickUp& item) { return item.type == wanted; }));
    StartSearch(SearchFor<Enemy::BaseStatusNPC>(MarksCount, MarksTypeNPC, [wanted = TargetFaction](HitEntity& npc) {
        return npc.Faction == wanted && !npc.IsDead();
    }));
    BaseTask::TaskStart();
    itemsCollected = 0;
}

std::string CollectItemsTask::TaskStatus() const {
    return fmt::format("{}\nItem collected {}/{}", TaskText, itemsCollected, InitialCountToCollect);
}

void CollectItemsTask::PlayerDeadEvent(DethType /*type*/) {
    itemsCollected = 0;
    FallBack();
}

void CollectItemsTask::NpcKilledEvent(Vector3 position, Factions::Faction npcFaction, EntityRef, EntityRef) {
    GameEventManager& manager = *GameEventManager::Instance();
    const auto* prefab = manager.questPickUps.FindIf([&](Ref<QuestPickUp> item) { return item->type == PickupType; });
    if (npcFaction != TargetFaction || !prefab) {
        return;
    }
    // The flat random point is laid on the ground plane: its y becomes z, while the height comes
    // from QuestItemSpawnY. The item thus appears at most 1 unit to the side of the kill.
    const Vector2 scatter = Random::Shared().InsideUnitCircle();
    const Vector3 offset{scatter.x, QuestPickUp::QuestItemSpawnY, scatter.y};
    const Ref<QuestPickUp> item = PoolManager::Instance()->GetFromPool(*prefab, position + offset);
    // The clean-up is tied to the item rather than the task, so it doesn't depend on the task
    // still being current when the item goes back.
    PoolManager::Instance()->AddBeforeReturnEvent(item, item.Get(), [item](SceneObject&) { item->DeInit(); });
    item->GetTransform().SetParent(manager.GetTransform());
    // PickedQwestItemEvent compares this link, so that only items dropped for this task count.
    item->RelatedTask = this;
}

void CollectItemsTask::PickedQwestItemEvent(Vector3 /*position*/, QwestPickupType pickupType,
                                            Ref<BaseTask> relatedTask) {
    // The tests run left to right, so the count rises only for an item of this task and type. With
    // 3 to collect, the third pick-up moves on.
    if (relatedTask == this && pickupType == PickupType && ++itemsCollected >= InitialCountToCollect) {
        MoveOn();
    }
}

void BoardingTask::Describe(TypeBuilder<BoardingTask>& type) {
    type.Inherits<BaseTask>();
    type.Field("countVisualMarks", &BoardingTask::countVisualMarks);
    type.Field("markVisualType", &BoardingTask::markVisualType);
}

void BoardingTask::LookFor(std::optional<VehicleMatch> match) {
    // The same match serves twice: kept here for NearestWanted and copied into the search for the
    // marks. With none, the search accepts no vehicle.
    wanted = match;
    StartSearch(SearchFor<Vehicle::DrivableVehicle>(
        countVisualMarks, markVisualType, [match](Vehicle::DrivableVehicle& vehicle) {
            return match && match->Accepts(vehicle) && CanStillBeDriven(vehicle);
        }));
}

void BoardingTask::GetIntoVehicleEvent(VehicleRef vehicle) {
    if (Accepts(*vehicle)) {
        MoveOn();
    }
}

Ref<Transform> BoardingTask::NearestWanted(Vector3 from) const {
    // A match by type alone has no name, and gets no nearest vehicle.
    if (!wanted || wanted->Name == Vehicle::VehicleList::None) {
        return nullptr;
    }
    Ref<Transform> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<Vehicle::DrivableVehicle>& vehicle :
         PoolManager::Instance()->AllItemsInUse<Vehicle::DrivableVehicle>()) {
        if (!vehicle->GetObject().IsActive() || !Accepts(*vehicle) || !CanStillBeDriven(*vehicle)) {
            continue;
        }
        const float distance = Vector3::Distance(from, vehicle->GetTransform().Position());
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &vehicle->GetTransform();
        }
    }
    return nearest;
}

void StealAVehicleTask::Describe(TypeBuilder<StealAVehicleTask>& type) {
    type.Inherits<BoardingTask>();
    NameForQuestFile(type);
    type.Field("SpecificVehicleName", &StealAVehicleTask::SpecificVehicleName);
    type.Field("VehicleType", &StealAVehicleTask::VehicleType);
}
REGISTER_CLASS(StealAVehicleTask);

void CheckAVehicleTast::Describe(TypeBuilder<CheckAVehicleTast>& type) {
    type.Inherits<BoardingTask>();
    NameForQuestFile(type);
    type.Field("carSpawnPoint", &CheckAVehicleTast::carSpawnPoint);
    type.Field("carSpawnRotation", &CheckAVehicleTast::carSpawnRotation);
}
REGISTER_CLASS(CheckAVehicleTast);

void CheckAVehicleTast::TaskStart() {
    StartSpontaiousQuest& spontaneous = *StartSpontaiousQuest::Instance();
    spontaneous.SummonCar(carSpawnPoint, carSpawnRotation);
    if (const Ref<SceneObject> car = spontaneous.questCar) {
        // The name is read from the summoned car itself and the type is left open, so the match
        // asks for that model and not for that one copy.
        LookFor(VehicleMatch{NameOf(*car->Find<Vehicle::DrivableVehicle>()), Vehicle::VehicleType::Any});
    } else {
        LookFor(std::nullopt);
    }
}

void MassacreTask::Describe(TypeBuilder<MassacreTask>& type) {
    type.Inherits<BaseTask>();
    NameForQuestFile(type);
    type.Field("WeaponItemID", &MassacreTask::WeaponItemID);
    type.Field("RequiredVictimsCount", &MassacreTask::RequiredVictimsCount);
    type.Field("MarksTypeNPC", &MassacreTask::MarksTypeNPC);
    type.Field("MarksCount", &MassacreTask::MarksCount);
    type.State("killCount", &MassacreTask::killCount);
}
REGISTER_CLASS(MassacreTask);

void MassacreTask::TaskStart() {
    // When the hero isn't the default one, nothing is lent or connected, and isRunning stays false
    // so that Finished has nothing to undo.
    if (!Character::PlayerManager::Instance()->PlayerIsDefault()) {
        return;
    }
    BaseTask::TaskStart();
    isRunning = true;
    GameEventManager::Instance()->MassacreTaskActive = true;
    LendWeapon();
    EntityManager::Instance()->PlayerKillEvent.Connect(this, &MassacreTask::CountKill);
    StartSearch(SearchFor<HitEntity>(MarksCount, MarksTypeNPC, [](Ref<HitEntity> entity) {
        return !entity.Is<Vehicle::VehicleStatus>() && !entity->IsDead();
    }));
}

void MassacreTask::LendWeapon() {
    const Ref<Items::GameItemWeapon> item = CatalogueWeapon(WeaponItemID);
    if (!item) {
        return;
    }
    Weapons::WeaponController& weapons = *Character::PlayerManager::Instance()->DefaultWeaponController();
    const int slot = weapons.WeaponSet.FirstSlotOfType(Weapons::WeaponController::GetTargetSlot(item->Weapon));
    const int replacedItemId = weapons.EquipWeapon(item, slot, true);
    // EquipWeapon answers with the id of the item it replaced, or -1 if it refused. Only an
    // accepted weapon makes a loan, and only a loan locks the set, so TakeWeaponBack undoes just
    // what happened here.
    const bool wasRefused = replacedItemId == -1;
    if (!wasRefused) {
        loan = {slot, replacedItemId};
        weapons.ChooseSlot(slot);
        weapons.LockWeponSet();
    }
}

// Needs a loan in place, as it reads it unchecked. It lifts the lock, removes the lent weapon and
// then restores the old one: a loan of {2, 501} empties slot 2 and puts item 501 back into it. If
// the replaced id names no weapon, the slot stays empty.
void MassacreTask::TakeWeaponBack() {
    Weapons::WeaponController& weapons = *Character::PlayerManager::Instance()->DefaultWeaponController();
    weapons.UnlockWeponSet();
    weapons.UnEquipWeapon(loan->Slot);
    if (const Ref<Items::GameItemWeapon> replaced = CatalogueWeapon(loan->ReplacedItemId)) {
        weapons.EquipWeapon(replaced, loan->Slot);
    }
    loan.reset();
}

void MassacreTask::CountKill(EntityRef victim) {
    // The count rises only for kills that pass the first two tests, so vehicles and kills during
    // another quest's countdown are left out. With 5 required, the fifth calls MoveOn.
    if (CanHearEvents() && !victim.Is<Vehicle::VehicleStatus>() && ++killCount >= RequiredVictimsCount) {
        MoveOn();
        MakePoliceForget();
    }
}

void MassacreTask::Finished() {
    SearchingTask::Finished();
    // The flag is read and cleared in one step, so the rest runs once for each start that really
    // began.
    if (!std::exchange(isRunning, false)) {
        return;
    }
    GameEventManager::Instance()->MassacreTaskActive = false;
    if (loan) {
        TakeWeaponBack();
    }
    // TaskStart doesn't reset the count, so it has to be zeroed here before another run.
    killCount = 0;
    EntityManager::Instance()->PlayerKillEvent.Disconnect(this, &MassacreTask::CountKill);
}

std::string MassacreTask::TaskStatus() const {
    return fmt::format("{}\nKilled  {}/{}", TaskText, killCount, RequiredVictimsCount);
}

}  // namespace Game::Quests
