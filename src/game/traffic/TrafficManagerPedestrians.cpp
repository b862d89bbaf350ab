/*
 * Settles which people belong in each sector and puts them on the footways. Each weight marker
 * first fills the sectors around it, then footway sectors still without a mix get one from the
 * nearest markers. Spawning draws from these mixes, so it yields nobody in a sector until they are
 * built. A spawned walker is listed in `spawnedNpcs`, and callbacks run before its return to the
 * pool drop it from the list and free its slot.
 */
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/SectorManager.h"
#include "game/factions/FactionsManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/brain/SmartHumanoidController.h"
#include "game/npc/quiet/PedestrianHumanoidController.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/traffic/TrafficManager.h"

using namespace Engine;

namespace Game::Traffic {

using Enemy::BaseNPC;

namespace {

int SectorOf(const CivilianWeightObject& marker) {
    return SectorManager::Instance()->GetSector(marker.GetTransform().Position());
}

void PreparePools(const CivilianWeightObject& marker) {
    for (const PrefabDistribution::Chance& chance : marker.Distribution.Chances) {
        // An unsuitable prefab gets no pool but stays in the distribution, so spawning has to test
        // the drawn prefab again.
        if (chance.Prefab->Find<BaseNPC>()) {
            PoolManager::Instance()->InitPoolingPrefab(chance.Prefab);
        } else {
            Log::Error("Weight object '{0}' contains not suitable prefab = {1}", marker.GetObject().Name(),
                       chance.Prefab->Name());
        }
    }
}

/// Of the three nearest markers, and any that are as near as the third.
PrefabDistribution MixNearestMarkers(int sector, const List<Ref<CivilianWeightObject>>& markers) {
    constexpr int NearestCount = 3;
    List<std::pair<PrefabDistribution, float>> nearest;
    List<float> distances;
    for (const Ref<CivilianWeightObject>& marker : markers) {
        distances.push_back(SectorManager::Instance()->DistanceInSectors(sector, SectorOf(*marker)));
        nearest.emplace_back(marker->Distribution, distances.back());
    }
    // Distances of 1, 2, 4, 4 and 7 give a limit of 4 and keep four markers. Fewer than three
    // markers are all kept. Only the list of distances is sorted, so it no longer matches
    // `nearest` by index.
    if (distances.Count() >= NearestCount) {
        std::ranges::sort(distances);
        nearest.RemoveIf([&](const auto& entry) { return entry.second > distances[NearestCount - 1]; });
    }
    return PrefabDistribution::AverageDistanceDistribution(nearest);
}

}  // namespace

void TrafficManager::BuildPedestrianDistributions() {
    List<Ref<CivilianWeightObject>> markers;
    if (CiviliansWeightPoints) {
        markers = CiviliansWeightPoints->FindAllInChildren<CivilianWeightObject>();
    }
    // All markers must be spread before the loop below, which takes a sector without a mix as one
    // that no marker reached.
    for (const Ref<CivilianWeightObject>& marker : markers) {
        PreparePools(*marker);
        SpreadWeightObject(*marker);
    }
    for (const auto& [sector, points] : sectorToSidewalkPoints) {
        if (sectorToPedestrianDestribution.Contains(sector)) {
            continue;
        }
        const PrefabDistribution& mix = sectorToPedestrianDestribution[sector] = MixNearestMarkers(sector, markers);
        if (DebugShowLines) {
            Log::Info("Sector #{0}\n{1}", sector, mix.GetStatusForLog());
        }
    }
}

void TrafficManager::SpreadWeightObject(const CivilianWeightObject& marker) {
    const int home = SectorOf(marker);
    // The loop below passes over sectors without footway points, so such a home sector is filled
    // here. The first marker in it wins.
    if (!sectorToSidewalkPoints.Contains(home) && !sectorToPedestrianDestribution.Contains(home)) {
        sectorToPedestrianDestribution[home] = marker.Distribution;
    }
    for (const int sector : SectorManager::Instance()->GetAroundSectors(home)) {
        if (!sectorToSidewalkPoints.Contains(sector)) {
            continue;
        }
        // Markers are merged one by one: a third is averaged with the mix of the first two, not
        // with each of them apart, so the order of the markers can matter.
        if (PrefabDistribution* present = sectorToPedestrianDestribution.Find(sector)) {
            *present = PrefabDistribution::AverageDistribution({*present, marker.Distribution});
        } else {
            sectorToPedestrianDestribution[sector] = marker.Distribution;
        }
    }
}

int TrafficManager::SpawnPedestrtianAtPoint(const RoadMapPoint& point) {
    constexpr float FreeRadius = 2.0f;
    const std::optional<Lane> lane =
        FindFreeLane(*m_RoadMapPedestrian, point, &TrafficManager::CalcTargetSidewalkPoint, FreeRadius);
    // Looked up by the sector of the point itself, not of the lane's start.
    const PrefabDistribution* people =
        sectorToPedestrianDestribution.Find(SectorManager::Instance()->GetSector(point.Point));
    // No free lane, no mix for the sector or no prefab drawn all end in 0, before anything is
    // taken from a pool.
    const Ref<SceneObject> prefab = lane && people ? people->GetRandomPrefab() : nullptr;
    if (!prefab || !prefab->Find<BaseNPC>()) {
        return 0;
    }
    PoolManager& pools = *PoolManager::Instance();
    const Ref<BaseNPC> npc = pools.GetFromPool<BaseNPC>(prefab, lane->Start);
    FilePedestrian(npc);
    // This method does not raise `currentPedestrianCount` itself; it answers 1, while the callback
    // lowers the count when the walker goes.
    pools.AddBeforeReturnEvent(npc, this, [this](SceneObject&) { FreePedestrianSlot(); });
    npc->WaterSensor->Reset();
    npc->GetTransform().SetParent(GetTransform());

    using Factions::Relations;
    npc->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
    // Someone hostile to the player gets the smart controller with him as target, and no footway
    // path. Everyone else follows the lane found above.
    if (Factions::FactionsManager::Instance()->GetPlayerRelations(npc->StatusNpc->Faction) == Relations::Hostile) {
        const Ref<Enemy::SmartHumanoidController> brain = npc->BecomeSmart();
        brain->AddTarget(Character::PlayerManager::Instance()->Player, false);
        brain->InitBackToDummyLogic();
    } else {
        const auto walker = npc->ChangeController(npc->QuietControllerType).As<Enemy::PedestrianHumanoidController>();
        walker->InitPedestrianPath(m_RoadMapPedestrian, lane->From, lane->To, lane->Line);
    }
    return 1;
}

void TrafficManager::TakePedestrianSlot(Ref<BaseNPC> npc) {
    ++currentPedestrianCount;
    // A slot may be taken without an NPC: it is counted but not listed. Here the taker has to free
    // it, as no callback does so.
    if (npc) {
        FilePedestrian(npc);
    }
}

void TrafficManager::FilePedestrian(Ref<BaseNPC> npc) {
    spawnedNpcs.push_back(npc);
    PoolManager::Instance()->AddBeforeReturnEvent(npc, this, [this, npc](SceneObject&) { spawnedNpcs.Remove(npc); });
}

}  // namespace Game::Traffic
