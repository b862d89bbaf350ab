/*
 * Turns a wheel to a chosen sector and hands that sector to a callback once the wheel stands.
 * freeSpin keeps the callback and calls spin, which starts the engine and a routine that waits for
 * the spin's length; applyReward then passes the index to ApplyReward, which calls back. As the
 * wheel turns, TurnTo also refreshes which items are hidden.
 */
#include "kit/widgets/SlotMachine.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(SlotMachineEngine);

void SlotMachineEngine::Describe(TypeBuilder<SlotMachineEngine>& type) {
    type.Inherits<Game::SpinEngine>();
    type.Field("spin", &SlotMachineEngine::spin);
    type.Field("tfMid", &SlotMachineEngine::tfMid);
    type.Field("items", &SlotMachineEngine::items);
}

void SlotMachineEngine::TurnTo(float degrees) {
    spin->SetEulerAngles(spin->EulerAngles().WithZ(degrees));
    HideFarItems();
}

void SlotMachineEngine::HideFarItems() const {
    for (const Ref<Transform>& item : items) {
        item->GetObject().SetActive(item->Position().z <= tfMid->Position().z);
    }
}

REGISTER_CLASS(SlotMachineController);

void SlotMachineController::Describe(TypeBuilder<SlotMachineController>& type) {
    type.Field("SpinRewardController", &SlotMachineController::SpinRewardController);
    type.Method("spin", &SlotMachineController::spin);
}

float SlotMachineController::spin(int index) {
    if (!IsFree()) {
        return 0.0f;
    }
    const float seconds = engine->spinIndex(index);
    StartRoutine(SlotMachineUtilss::delayCoroutine([this, index] { applyReward(index); }, seconds));
    return seconds;
}

void SlotMachineController::applyReward(int index) const {
    SpinRewardController->ApplyReward(index);
}

REGISTER_CLASS(SlotMachineRewardController);

void SlotMachineRewardController::Describe(TypeBuilder<SlotMachineRewardController>& type) {
    type.Field("spin", &SlotMachineRewardController::spin);
}

void SlotMachineRewardController::freeSpin(int index, std::function<void(int)> callback) {
    if (spin->IsFree()) {
        // Stored before the spin starts, and just when the wheel is free, so a second call cannot
        // replace the callback of a running spin.
        onComplete = std::move(callback);
        spin->spin(index);
    }
}

void SlotMachineRewardController::ApplyReward(int index) const {
    // Calls a copy, since the callback may itself call freeSpin, which assigns onComplete while
    // the old function still runs.
    if (const std::function<void(int)> callback = onComplete) {
        callback(index);
    }
}

}  // namespace Pellum::Framework
