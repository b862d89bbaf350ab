#pragma once

#include "engine/scene/Component.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Game::GlobalComponent {

class Metro;
class MetroPanel;

/// Fast travel. The hero enters a station, chooses another on the paused map, and walks out of that one.
class MetroManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MetroManager>& type);

    static constexpr int MaxCopStarsToLostAttention = 2;    ///< the most stars that entering shakes off
    static constexpr float DistanceToDisableButton = 7.0f;  ///< metres
    static constexpr float SlowUpdateProcTime = 2.0f;       ///< seconds

    /// Throws when there is none.
    static Engine::Ref<MetroManager> Instance();
    static bool InstanceExists() { return static_cast<bool>(instance); }

    bool InMetro = false;             ///< from the start of the entry to the end of the exit
    Engine::Ref<Metro> CurrentMetro;  ///< where the hero is; his sensor sets it
    Engine::Ref<GlobalComponent::MetroPanel> MetroPanel;
    Engine::List<Engine::Ref<Metro>> Metros;
    Engine::Ref<Metro> TerminusMetro;  ///< where he wants to go

    void RegisterMetro(Engine::Ref<Metro> metro) { Metros.AddUnique(metro); }
    /// Not for a hero who sits in a vehicle.
    void GetInMetro();
    void SetTerminus(Engine::Ref<Metro> metro) { TerminusMetro = metro; }
    void TakeTheSubway();

    /// Leaves by the station that he came in by.
    void ExitMetro();

protected:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnPhysicsStep() override { slowUpdate.ProceedOnFixedUpdate(); }

private:
    /// Far from the station, or seated in a vehicle, the hero is not offered the stairs.
    void HideButtonOutOfReach();
    void OfferStations();

    static inline Engine::Ref<MetroManager> instance;

    SlowUpdateProc slowUpdate;
    Engine::Ref<Engine::SceneObject> getInButton;
};

}  // namespace Game::GlobalComponent
