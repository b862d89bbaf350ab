/*
 * Puts traffic lights into a scene at marker objects and keeps them under one container. A run
 * gathers the markers, empties or creates the container, then places a copy of the template on
 * each marker and switches the marker off. The lights' links can also be rid of objects that are
 * gone.
 */
#include "game/traffic/lights/TrafficLightsGenerator.h"

#include "engine/scene/Essentials.h"
#include "game/core/utilities/Utils.h"
#include "game/traffic/lights/TrafficLight.h"

using namespace Engine;

namespace Game::Traffic {

REGISTER_CLASS(TrafficLightsGenerator);

void TrafficLightsGenerator::Describe(TypeBuilder<TrafficLightsGenerator>& type) {
    type.Field("VehicleNodesContainer", &TrafficLightsGenerator::VehicleNodesContainer);
    type.Field("FourthTrafficLights", &TrafficLightsGenerator::FourthTrafficLights);
    type.Field("TripleTrafficLights", &TrafficLightsGenerator::TripleTrafficLights);
    type.Field("WorkpieceName", &TrafficLightsGenerator::WorkpieceName);
    type.Field("ConfigurateWorkpiecePrefab", &TrafficLightsGenerator::ConfigurateWorkpiecePrefab);
    type.Method("GenerateTrafficLightsPacks", &TrafficLightsGenerator::GenerateTrafficLightsPacks);
    type.Method("GenerateTrafficLightsOnWorkpiece", &TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece);
    type.Method("ClearTrafficLightsLinks", &TrafficLightsGenerator::ClearTrafficLightsLinks);
}

void TrafficLightsGenerator::GenerateTrafficLightsPacks() {
    if (!VehicleNodesContainer) {
        throw Error("Vehicle nodes container not found!");
    }
    InitTrafficLightsContainer();
}

void TrafficLightsGenerator::InitTrafficLightsContainer() {
    // The container is found by name, not remembered, so a container from an earlier session is
    // emptied and used again.
    trafficLightsContainer = SceneObject::FindByPath(TrafficLightsGameObjectName);
    if (trafficLightsContainer) {
        ExtensionMethods::DestroyChildrens(trafficLightsContainer->GetTransform());
    } else {
        trafficLightsContainer = SceneObject::Create(TrafficLightsGameObjectName);
    }
}

void TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece() {
    // The lights of an earlier run hold children of the markers' name.
    List<Ref<Transform>> markers = FindAllInScene<Transform>();
    markers.RemoveIf([this](const Ref<Transform>& candidate) {
        // A marker must bear the exact name and have no traffic light above it.
        return candidate->GetObject().Name() != WorkpieceName || candidate->FindInParents<TrafficLight>();
    });
    InitTrafficLightsContainer();
    for (int index = 0; index < markers.Count(); ++index) {
        // Markers 0, 2 and 4 get false and 1, 3 and 5 get true, so the order of the list decides
        // which lights are opposed.
        PlaceLight(markers[index]->GetObject(), index % 2 == 1);
    }
}

void TrafficLightsGenerator::PlaceLight(SceneObject& marker, bool redFirst) {
    // Created inactive, because the light reads RedFirst as it is enabled; set later, it would not
    // change the running sweep.
    SceneObject& light = InstantiateInactive(*ConfigurateWorkpiecePrefab, trafficLightsContainer->GetTransform());
    light.Find<TrafficLight>()->RedFirst = redFirst;

    Transform& top = light.GetTransform();
    const Transform& anchor = *top.FindDescendant(WorkpieceName);
    // Turns the whole light so that its anchor ends up facing as the marker does. With the light
    // at 0 degrees, its anchor at 90 and the marker at 30, the light turns to -60 and the anchor
    // to 30.
    top.SetRotation(marker.GetTransform().Rotation() * anchor.Rotation().Inverse() * top.Rotation());
    // Comes after the turn, which swings the anchor round to a new position.
    top.Move(marker.GetTransform().Position() - anchor.Position());
    light.SetActive(true);
    marker.SetActive(false);
}

void TrafficLightsGenerator::ClearTrafficLightsLinks() {
    // Lights that are switched off are cleared as well.
    for (const Ref<TrafficLight>& light : FindAllInScene<TrafficLight>(Inactive::Include)) {
        for (LightObjects& entry : light->LightAndObjects) {
            entry.Objects.RemoveIf([](const Ref<SceneObject>& object) { return !object; });
        }
    }
}

}  // namespace Game::Traffic
