#pragma once

#include "engine/scene/Component.h"
#include "game/core/sectors/SectorGrid.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Game {

/// Keeps a block of the city's sectors active around the main camera, and tells listeners which go on and off.
/// The grid is centred on this object. Above `ExtraSectorsAtVelocity` the block ahead is active too.
class SectorManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SectorManager>& type);

    using SectorStatusChange = Engine::Signal<const Engine::List<int>&>;

    static constexpr float VelocityEpsilon = 0.1f;          ///< m/s below which the camera counts as still
    static constexpr float ExtraSectorsAtVelocity = 15.0f;  ///< m/s

    /// Throws when there is none.
    static Engine::Ref<SectorManager> Instance();
    static bool HasInstance() { return static_cast<bool>(instance); }

    float SectorUpdateTime = 2.0f;             ///< seconds between updates while the camera is still
    float SectorUpdateTimeSpeedFactor = 0.2f;  ///< each m/s makes updates this much more frequent
    float SectorSize = 100.0f;                 ///< metres
    int SectorLineCount = 10;                  ///< sectors in a row, and in a column
    bool IsDebug = false;                      ///< keeps the last lists of switched sectors

    SectorGrid Grid() const;
    Engine::Vector3 StartPoint() const { return Grid().StartPoint(); }
    Engine::Vector3 EndPoint() const { return Grid().EndPoint(); }
    int SectorCount() const { return Grid().SectorCount(); }

    /// A position outside the grid logs an error and gives `NoSector`.
    int GetSector(Engine::Vector3 position) const;
    int SectorByCoords(int column, int row) const { return Grid().SectorAt(SectorCoords{column, row}); }
    SectorCoords GetSectorCoords(int sector) const { return Grid().CoordsOf(sector); }
    Engine::Vector3 GetSectorCenter(int sector) const { return Grid().CenterOf(sector); }
    float DistanceInSectors(int first, int second) const { return Grid().Distance(first, second); }
    Engine::List<int> GetAroundSectors(int centre) const { return Grid().BlockAround(centre); }

    bool IsInActiveSector(Engine::Vector3 position) const;

    /// The active block, and then the camera's sector once more.
    Engine::List<int> GetAllActiveSectors() const;

    /// Appends the same to a list, and answers the list's new length.
    int GetAllActiveSectorsNonAlloc(Engine::List<int>& sectors) const;

    /// A listener is a method of the owner or a lambda, and takes the list of switched sectors.
    template <class Owner, class Listener>
    void AddOnActivateListener(Owner* owner, Listener listener) {
        activateSectors.Connect(owner, listener);
    }

    template <class Owner, class Listener>
    void AddOnDeactivateListener(Owner* owner, Listener listener) {
        deactivateSectors.Connect(owner, listener);
    }

    /// Where the camera is.
    Engine::Vector3 DynamicWorldCenter() const;
    float DynamicSectorSize() const { return IsExtraSectors() ? SectorSize * 2.0f : SectorSize; }
    bool IsExtraSectors() const { return dynamicCenterVelocity.Length() > ExtraSectorsAtVelocity; }

    /// Has the next update switch every sector off, and the one after switch the block on afresh.
    void PlayerDieEvent() { refreshSectors = true; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void SectorStatusUpdate();
    void MeasureVelocity(Engine::Vector3 position);
    void MoveBlockTo(int centre);

    static inline Engine::Ref<SectorManager> instance;

    SectorStatusChange activateSectors;
    SectorStatusChange deactivateSectors;
    SlowUpdateProc sectorUpdateProc;
    mutable Engine::Ref<Engine::Transform> dynamicWorldCenter;
    int viewerSector = NoSector;
    Engine::List<int> activeSectors;
    Engine::List<int> debugActiveSectors;
    Engine::List<int> debugDeactiveSectors;
    Engine::Vector3 dynamicCenterVelocity;  ///< points against the motion
    Engine::Vector3 dynamicWorldCenterOld;
    bool refreshSectors = false;
};

}  // namespace Game
