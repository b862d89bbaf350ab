/*
 * Follows the main camera over the grid and signals which sectors enter and leave the active
 * block. Each slow update measures the camera's velocity, sets the time to the next update from
 * it, and moves the block if the camera has changed sector. Listeners get just the differences,
 * and the first block is set without a signal, so a new listener must first read the active
 * sectors for itself.
 */
#include "game/core/sectors/SectorManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {
namespace {

// The list is taken by value, so the caller's own list stays whole.
List<int> Without(List<int> sectors, const List<int>& removed) {
    sectors.RemoveIf([&](int sector) { return removed.Contains(sector); });
    return sectors;
}

}  // namespace

void SectorManager::Describe(TypeBuilder<SectorManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("SectorUpdateTime", &SectorManager::SectorUpdateTime);
    type.Field("SectorUpdateTimeSpeedFactor", &SectorManager::SectorUpdateTimeSpeedFactor);
    type.Field("SectorSize", &SectorManager::SectorSize);
    type.Field("SectorLineCount", &SectorManager::SectorLineCount);
    type.Field("IsDebug", &SectorManager::IsDebug);
    type.State("viewerSector", &SectorManager::viewerSector);
    type.State("activeSectors", &SectorManager::activeSectors);
    type.State("debugActiveSectors", &SectorManager::debugActiveSectors);
    type.State("debugDeactiveSectors", &SectorManager::debugDeactiveSectors);
    type.State("dynamicCenterVelocity", &SectorManager::dynamicCenterVelocity);
    type.Property("IsExtraSectors", &SectorManager::IsExtraSectors);
    type.Method("PlayerDieEvent", &SectorManager::PlayerDieEvent);
}
REGISTER_CLASS(SectorManager);

Ref<SectorManager> SectorManager::Instance() {
    if (!instance) {
        throw Error("SectorManager is not initialized");
    }
    return instance;
}

void SectorManager::OnCreate() {
    // The first manager created stays the instance. A later one returns before its update
    // procedure is set up.
    if (instance) {
        return;
    }
    instance = this;
    constexpr float FirstPeriodSeconds = 1.0f;
    sectorUpdateProc = {[this] { SectorStatusUpdate(); }, FirstPeriodSeconds};
    // The starting position is stored so that the first velocity is measured from the camera and
    // not from the origin.
    dynamicWorldCenterOld = DynamicWorldCenter();
    viewerSector = GetSector(dynamicWorldCenterOld);
    activeSectors = GetAroundSectors(viewerSector);
    if (IsDebug) {
        AddOnActivateListener(this, [this](const List<int>& sectors) { debugActiveSectors = sectors; });
        AddOnDeactivateListener(this, [this](const List<int>& sectors) { debugDeactiveSectors = sectors; });
    }
}

void SectorManager::OnPhysicsStep() {
    sectorUpdateProc.ProceedOnFixedUpdate();
}

SectorGrid SectorManager::Grid() const {
    return {GetTransform().Position(), SectorSize, SectorLineCount};
}

int SectorManager::GetSector(Vector3 position) const {
    const SectorGrid grid = Grid();
    if (!grid.Covers(position)) {
        Log::Error("Out of sector net for Position: ({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
        return NoSector;
    }
    return grid.SectorAt(position);
}

bool SectorManager::IsInActiveSector(Vector3 position) const {
    const int sector = GetSector(position);
    // The camera's sector is tested apart because the active list is empty between the two updates
    // of a refresh.
    return sector == viewerSector || activeSectors.Contains(sector);
}

List<int> SectorManager::GetAllActiveSectors() const {
    List<int> sectors;
    GetAllActiveSectorsNonAlloc(sectors);
    return sectors;
}

int SectorManager::GetAllActiveSectorsNonAlloc(List<int>& sectors) const {
    sectors.Append(activeSectors);
    sectors.push_back(viewerSector);
    return sectors.Count();
}

Vector3 SectorManager::DynamicWorldCenter() const {
    if (!dynamicWorldCenter) {
        dynamicWorldCenter = Camera::Main()->GetTransform();
    }
    return dynamicWorldCenter->Position();
}

void SectorManager::SectorStatusUpdate() {
    const Vector3 position = DynamicWorldCenter();
    // The velocity comes first, because both the period and the choice of extra sectors depend on
    // it.
    MeasureVelocity(position);
    // With the defaults a still camera gives 2 s, and 15 m/s gives 2 / (15 * 0.2 + 1) = 0.5 s. The
    // added 1 keeps the divisor from being zero.
    sectorUpdateProc.SetUpdateTime(SectorUpdateTime /
                                   (dynamicCenterVelocity.Length() * SectorUpdateTimeSpeedFactor + 1.0f));

    const int centre = GetSector(position);
    // An empty list forces a move even in the same sector, which is how the block returns after a
    // refresh.
    if (activeSectors.empty() || centre != viewerSector) {
        MoveBlockTo(centre);
    }
    if (std::exchange(refreshSectors, false)) {
        deactivateSectors.Emit(activeSectors);
        activeSectors.clear();
    }
}

void SectorManager::MeasureVelocity(Vector3 position) {
    // Old minus new makes the vector point backwards, so whoever needs the heading must negate it.
    // Height is dropped, so a fall does not count as speed.
    const Vector3 velocity = (dynamicWorldCenterOld - position).WithY(0.0f) / sectorUpdateProc.DeltaTime();
    dynamicCenterVelocity = velocity.Length() < VelocityEpsilon ? Vector3::Zero : velocity;
    dynamicWorldCenterOld = position;
}

void SectorManager::MoveBlockTo(int centre) {
    List<int> block = GetAroundSectors(centre);
    if (IsExtraSectors()) {
        // Sectors already in the block are left out, so none is listed twice. From sector 55 of a
        // 10 by 10 grid, heading for +x, the block around 56 adds 47, 57 and 67. If the next
        // sector lies off the grid, nothing is added.
        block.Append(Without(GetAroundSectors(Grid().NextSector(centre, -dynamicCenterVelocity)), block));
    }
    // The listeners are told while the old block still holds.
    if (!refreshSectors) {
        // During a refresh this is skipped, as the same update goes on to switch the whole block
        // off. A slow move from 55 to 56 switches on 47, 57 and 67, and then switches off 44, 54
        // and 64.
        activateSectors.Emit(Without(block, activeSectors));
    }
    deactivateSectors.Emit(Without(activeSectors, block));
    activeSectors = std::move(block);
    viewerSector = centre;
}

}  // namespace Game
