#pragma once

#include "engine/scene/Component.h"

namespace Game::Traffic {

/// A tool for hand-made scenes: puts a traffic light on every marker, red first on every other one.
class TrafficLightsGenerator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TrafficLightsGenerator>& type);

    static constexpr const char* TrafficLightsGameObjectName = "Traffic Lights";

    Engine::Ref<Engine::SceneObject> VehicleNodesContainer;
    Engine::Ref<Engine::SceneObject> FourthTrafficLights;
    Engine::Ref<Engine::SceneObject> TripleTrafficLights;
    std::string WorkpieceName;  ///< of the markers, and of the template's child that is laid over each
    Engine::Ref<Engine::SceneObject> ConfigurateWorkpiecePrefab;

    /// Throws without `VehicleNodesContainer`.
    void GenerateTrafficLightsPacks();
    void GenerateTrafficLightsOnWorkpiece();

    /// Drops destroyed objects from the lists of every light.
    void ClearTrafficLightsLinks();
    /// The packs are generated, not spawned, so this does nothing.
    void SpawnTrafficLightsPacks() {}

private:
    void InitTrafficLightsContainer();
    void PlaceLight(Engine::SceneObject& marker, bool redFirst);

    Engine::Ref<Engine::SceneObject> trafficLightsContainer;
};

}  // namespace Game::Traffic
