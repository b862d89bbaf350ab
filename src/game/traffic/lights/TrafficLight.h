#pragma once

#include "game/core/sectors/StashManager.h"

namespace Game::Traffic {

enum class TrafficLightColor { None = -1, Red, Yellow, Green };

struct LightObjects {
    static void Describe(Engine::TypeBuilder<LightObjects>& type);

    TrafficLightColor TrafficLight = TrafficLightColor::Red;
    float ActiveTime = 0.0f;                                 ///< seconds
    Engine::List<Engine::Ref<Engine::SceneObject>> Objects;  ///< lamps and stop zones
};

/// Sweeps from red to green and back, switching each colour's lamps and stop zones. All lights take their phase from
/// the game's clock, so they are in step whenever they are switched on.
class TrafficLight final : public Engine::Component, public ISectorBound {
public:
    static void Describe(Engine::TypeBuilder<TrafficLight>& type);

    static constexpr const char* TrafficObstaclesLayerName = "TrafficPseudoObstacles";

    bool RedFirst = false;                       ///< the two directions of a crossing differ in this
    Engine::List<LightObjects> LightAndObjects;  ///< red, yellow, green

    TrafficLightColor CurrentColor() const { return currentTrafficLight; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    void ActivateLight(TrafficLightColor color);
    void NextSignal();
    int CalculateNextLightIndex() const;
    const LightObjects& EntryOf(TrafficLightColor color) const;

    double lastSignalChangeTime = 0.0;
    TrafficLightColor currentTrafficLight = TrafficLightColor::None;
    float currentSignalLength = 0.0f;
    bool redPhase = false;   ///< the sweep runs from red to green
    float cycleTime = 0.0f;  ///< seconds of one sweep
};

}  // namespace Game::Traffic
