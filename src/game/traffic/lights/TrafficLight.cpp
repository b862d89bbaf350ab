/*
 * Runs a traffic light as a sweep through its colours and back, timed by the game's clock alone.
 * On enabling, the light works out which sweep is due and when it began, shows that sweep's first
 * colour and then catches up through the physics step. Each step moves on by whole colour lengths,
 * and at either end only the direction turns.
 */
#include "game/traffic/lights/TrafficLight.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Traffic {

namespace {

void SwitchObjects(const LightObjects& entry, bool switchedOn) {
    for (const Ref<SceneObject>& object : entry.Objects) {
        if (object) {
            object->SetActive(switchedOn);
        }
    }
}

}  // namespace

void LightObjects::Describe(TypeBuilder<LightObjects>& type) {
    type.Field("TrafficLight", &LightObjects::TrafficLight);
    type.Field("ActiveTime", &LightObjects::ActiveTime);
    type.Field("Objects", &LightObjects::Objects);
}

REGISTER_CLASS(TrafficLight);

void TrafficLight::Describe(TypeBuilder<TrafficLight>& type) {
    type.Field("RedFirst", &TrafficLight::RedFirst);
    type.Field("LightAndObjects", &TrafficLight::LightAndObjects);
    type.Property("CurrentColor", &TrafficLight::CurrentColor);
}

void TrafficLight::OnCreate() {
    // The end colours are shown twice running: at the end of one sweep and at the start of the next.
    LightAndObjects.front().ActiveTime /= 2.0f;
    LightAndObjects.back().ActiveTime /= 2.0f;
    for (const LightObjects& entry : LightAndObjects) {
        cycleTime += entry.ActiveTime;
        SwitchObjects(entry, false);
    }
}

void TrafficLight::OnEnable() {
    // The sweep number below is a division by this sum.
    if (cycleTime <= 0.0f) {
        throw Error("a traffic light needs colours that last");
    }
    // With sweeps of 11 s, at 29 s this is sweep 2, begun at 22 s. With RedFirst it runs from red,
    // and the catch-up passes red's 5 s and yellow's 2 s and ends on green.
    const auto sweep = static_cast<long long>(Time::ExactNow() / cycleTime);
    redPhase = RedFirst == (sweep % 2 == 0);
    lastSignalChangeTime = static_cast<double>(sweep) * cycleTime;
    ActivateLight((redPhase ? LightAndObjects.front() : LightAndObjects.back()).TrafficLight);
    OnPhysicsStep();
}

void TrafficLight::OnPhysicsStep() {
    // Each colour starts when it was due, not at the step that notices, so that no light drifts from the others.
    while (cycleTime > 0.0f && Time::ExactNow() >= lastSignalChangeTime + currentSignalLength) {
        lastSignalChangeTime += currentSignalLength;
        NextSignal();
    }
}

void TrafficLight::NextSignal() {
    const int next = CalculateNextLightIndex();
    // Past either end the colour and its length stay as they are, so the end colour runs a second
    // time as the first of the sweep back.
    if (LightAndObjects.HasIndex(next)) {
        ActivateLight(static_cast<TrafficLightColor>(next));
    } else {
        redPhase = !redPhase;
    }
}

int TrafficLight::CalculateNextLightIndex() const {
    return static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1);
}

void TrafficLight::ActivateLight(TrafficLightColor color) {
    // The old colour goes off before the new one comes on, so an object listed under both ends up
    // on.
    if (currentTrafficLight != TrafficLightColor::None) {
        SwitchObjects(EntryOf(currentTrafficLight), false);
    }
    SwitchObjects(EntryOf(color), true);
    currentTrafficLight = color;
    currentSignalLength = EntryOf(color).ActiveTime;
}

const LightObjects& TrafficLight::EntryOf(TrafficLightColor color) const {
    const LightObjects* entry =
        LightAndObjects.FindIf([&](const LightObjects& candidate) { return candidate.TrafficLight == color; });
    if (!entry) {
        throw Error("the traffic light has no entry for {}", EnumName(color));
    }
    return *entry;
}

}  // namespace Game::Traffic
