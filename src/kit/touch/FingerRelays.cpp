/*
 * Passes the events of a single finger from the `Fingers` system on to the relay's own signals.
 * The first finger down is held until it lifts, and events of others are dropped meanwhile.
 */
#include "kit/touch/FingerRelays.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(GameInput);
REGISTER_CLASS(GameInputUI);

void FingerRelay::Subscribe(Component& owner) {
    Fingers& fingers = SystemOf<Fingers>();
    // The connections are filed under the owner, so `Unsubscribe` must be given the same one to
    // find them.
    fingers.Down.Connect(&owner, [this](Ref<Finger> finger) { FingerDown(finger); });
    fingers.Updated.Connect(&owner, [this](Ref<Finger> finger) { FingerUpdate(finger); });
    fingers.Up.Connect(&owner, [this](Ref<Finger> finger) { FingerUp(finger); });
}

void FingerRelay::Unsubscribe(const Component& owner) {
    Fingers& fingers = SystemOf<Fingers>();
    for (Signal<Ref<Finger>>* signal : {&fingers.Down, &fingers.Updated, &fingers.Up}) {
        signal->DisconnectAll(&owner);
    }
    // The relay will not hear this finger lift, and a finger kept here would block every new one
    // after subscribing again.
    curFinger = nullptr;
}

void FingerRelay::FingerDown(Ref<Finger> finger) {
    if (curFinger) {
        return;
    }
    curFinger = finger;
    if (!finger->IsOverInterface) {
        onFingerDown.Emit(finger);
    }
}

void FingerRelay::FingerUpdate(Ref<Finger> finger) const {
    if (finger == curFinger && !finger->IsOverInterface) {
        onFingerUpdate.Emit(finger);
    }
}

void FingerRelay::FingerUp(Ref<Finger> finger) {
    if (finger != curFinger) {
        return;
    }
    // Freed before the signal, so listeners already find the relay without a finger.
    curFinger = nullptr;
    if (!finger->IsOverInterface) {
        onFingerUp.Emit(finger);
    }
}

}  // namespace Pellum::Framework
